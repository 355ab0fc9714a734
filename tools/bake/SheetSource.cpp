/*
 * Reads an SVG sheet into a description of its pictures and checks it on the way. The markup is
 * first flattened into a list of elements in document order, each with its depth, so the root
 * comes first and the pictures are the svg elements directly below it. Included files are then
 * followed to count the ids in use, and only after that are pictures accepted, because an id must
 * be unique across all those files. Problems are thrown as std::runtime_error, those of a single
 * element with its line.
 */
#include "SheetSource.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace zizovu::bake {
namespace {

struct Element {
    std::string tag;
    unsigned depth = 0; ///< The root's is 0.
    int line = 0;
    std::map<std::string, std::string> attributes;

    std::string text(const std::string& key) const { return attributes.contains(key) ? attributes.at(key) : ""; }

    std::runtime_error fault(std::string_view what) const
    {
        return std::runtime_error(fmt::format("line {}: {}", line, what));
    }

    std::vector<double> numbers(const std::string& key) const
    {
        std::istringstream stream(text(key));
        std::vector<double> values;
        // The loop ends at the end of the text or at the first thing that is no number. "10 20"
        // gives two values, while "10px" stops before the end and is refused. A missing attribute
        // reads as empty text and gives an empty list.
        for (double value = 0; stream >> value;)
            values.push_back(value);
        if (!stream.eof())
            throw fault(key + " must be given in plain numbers");
        return values;
    }

    double number(const std::string& key, double otherwise = 0) const
    {
        const auto values = numbers(key);
        // Only the first value counts, and the fallback is used when there is none.
        return values.empty() ? otherwise : values.front();
    }
};

void collect(GMarkupParseContext* context, const char* tag, const char** keys, const char** values, void* elements,
             GError**)
{
    // GLib's stack already holds the element being opened, so the root has length 1 and depth 0.
    Element element{tag, g_slist_length(const_cast<GSList*>(g_markup_parse_context_get_element_stack(context))) - 1};
    g_markup_parse_context_get_position(context, &element.line, nullptr);
    // The keys end with a null pointer, and values run alongside them. Both are copied, as GLib
    // owns them only for the length of this call.
    for (; *keys; ++keys, ++values)
        element.attributes.emplace(*keys, *values);
    static_cast<std::vector<Element>*>(elements)->push_back(std::move(element));
}

std::vector<Element> readElements(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    const std::string markup(std::istreambuf_iterator<char>(stream), {});

    std::vector<Element> elements;
    const GMarkupParser parser{.start_element = collect};
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
    g_autoptr(GError) error = nullptr;
    // The closing call matters too: without it a file cut off before its last closing tags would
    // pass as complete.
    if (!g_markup_parse_context_parse(context, markup.data(), std::ssize(markup), &error) ||
        !g_markup_parse_context_end_parse(context, &error))
        throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error->message));
    return elements;
}

/// Follows the includes, and counts how often each id is used in all that the sheet sees.
void survey(const std::filesystem::path& file, const std::vector<Element>& elements, SheetSource& sheet,
            std::map<std::string, int>& uses)
{
    for (const auto& element : elements) {
        // Elements without an id are all counted under the empty text, which does no harm because
        // a picture must have an id.
        ++uses[element.text("id")];
        // GMarkup knows nothing of namespaces, so the prefix has to be written exactly like this.
        if (element.tag != "xi:include")
            continue;
        // The path is relative to the including file. Normalizing it makes "a/../b.svg" and
        // "b.svg" the same entry.
        const auto included = (file.parent_path() / element.text("href")).lexically_normal();
        // A path is followed only when it is new to the set, so a drawing included from two places
        // counts once and circular includes come to an end.
        if (sheet.includes.insert(included).second)
            survey(included, readElements(included), sheet, uses);
    }
}

PictureSource readPicture(const Element& element)
{
    const auto id = element.text("id");
    const auto name = element.text("data-name");
    PictureSource picture{id,
                          name.empty() ? id : name,
                          element.number("x"),
                          element.number("y"),
                          element.number("width"),
                          element.number("height")};
    if (id.empty() || picture.width < 1 || picture.height < 1)
        throw element.fault("a picture needs an id, a width and a height");

    // A single inset applies to all four sides; two or three values are an error, and none leaves
    // the slice at its default.
    const auto insets = element.numbers("data-slice");
    if (insets.size() == 1)
        picture.slice = {insets[0], insets[0], insets[0], insets[0]};
    else if (insets.size() == 4)
        picture.slice = {insets[0], insets[1], insets[2], insets[3]};
    else if (!insets.empty())
        throw element.fault("data-slice takes one inset or four");
    return picture;
}

} // namespace

SheetSource SheetSource::read(const std::filesystem::path& file)
{
    const auto elements = readElements(file);
    const auto& root = elements.front();
    SheetSource sheet{file, root.number("width"), root.number("height")};
    // Passing the present value as the fallback keeps the default scale when the attribute is
    // missing.
    sheet.scale = root.number("data-scale", sheet.scale);
    if (sheet.width <= 0 || sheet.height <= 0 || sheet.scale <= 0)
        throw root.fault("the root needs a width, a height and a scale above 0");
    const auto mipmaps = root.text("data-mipmaps");
    if (mipmaps != "" && mipmaps != "yes" && mipmaps != "no")
        throw root.fault("data-mipmaps is \"yes\" or \"no\"");
    // A missing attribute means yes.
    sheet.mipmaps = mipmaps != "no";

    std::map<std::string, int> uses;
    survey(file, elements, sheet, uses);
    for (const auto& element : elements) {
        // An svg nested deeper is part of a picture's drawing and not a picture itself.
        if (element.depth != 1 || element.tag != "svg")
            continue;
        // Reading comes before the count is tested, so a missing id is reported as such and not as
        // a duplicate.
        sheet.pictures.push_back(readPicture(element));
        if (uses[element.text("id")] > 1)
            throw element.fault(fmt::format("the id \"{}\" is also used by something else", element.text("id")));
    }
    if (sheet.pictures.empty())
        throw root.fault("a sheet needs a picture; shared drawings belong in drawings/");
    return sheet;
}

} // namespace zizovu::bake

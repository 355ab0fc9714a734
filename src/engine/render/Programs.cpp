/*
 * Chooses a fragment shader for a batch, links it with the one vertex shader on first use, and
 * keeps the result under the fragment file's name. `use` goes through `program` to `link`, which
 * tries the foremost sources and then the shipped pair, with `build` and `compile` passing the
 * driver's reason back in `fault`. Failures are kept too, so a broken shader is neither rebuilt
 * nor logged again for later batches. A current GL context is needed throughout, also on
 * destruction.
 */
#include "engine/render/Programs.h"

namespace zizovu {
namespace {

constexpr std::string_view vertex_file = "shaders/normal_shader.vsh";
constexpr std::string_view normal_file = "shaders/normal_shader.fsh";

// A batch that changes the stencil gets the stencil shader whatever effect it names, so that test
// comes before the switch.
std::string_view fragmentFile(const Batch& batch)
{
    if (batch.state.stencil.use != Stencil::Use::test)
        return "shaders/stencil_shader.fsh";
    switch (batch.state.shader) {
    case Shader::gray:
        return "shaders/gray_shader.fsh";
    case Shader::overlay:
        return "shaders/overlay_shader.fsh";
    case Shader::blur:
        return "shaders/example_Blur.fsh";
    case Shader::normal:
        break;
    }
    return batch.texture ? normal_file : "shaders/color_shader.fsh";
}

/// What the driver has to say about a shader or program that lacks `status`; none when all is well.
std::optional<std::string> complaint(GLuint object, GLenum status, auto query, auto read_log)
{
    GLint good = GL_FALSE;
    query(object, status, &good);
    if (good)
        return std::nullopt;
    // A longer log is cut to fit. With an empty one the result is an empty string, which still
    // counts as a failure.
    std::array<char, 512> text{};
    read_log(object, text.size(), nullptr, text.data());
    std::string said = text.data();
    // Drivers end their log with a line break, which would split the log's line.
    while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back())))
        said.pop_back();
    return said;
}

} // namespace

Programs::~Programs()
{
    // Programs that failed have id 0, which glDeleteProgram ignores.
    for (const auto& [file, program] : programs_)
        glDeleteProgram(program.id);
}

bool Programs::use(const Batch& batch, const DrawList& list)
{
    const auto& wanted = program(fragmentFile(batch));
    // The second lookup may insert into the map, but std::map leaves references to its other
    // entries valid, so `wanted` survives it.
    const auto& usable = wanted.id ? wanted : program(normal_file);
    if (!usable.id)
        return false;
    glUseProgram(usable.id);
    // Clip space is 2 units wide, so this is one pixel's share: 0.0025 at 800 pixels. A shader
    // without the uniform has location -1, which GL ignores.
    glUniform2f(usable.pixel_size, 2 / list.pixels.width, 2 / list.pixels.height);
    glUniform2f(usable.blur_size, 1 / list.size.width, 1 / list.size.height);
    return true;
}

const Programs::Program& Programs::program(std::string_view fragment_file)
{
    // The key is a view, not a copy, so the name must outlive the map; the literals of
    // `fragmentFile` do.
    const auto [entry, is_new] = programs_.try_emplace(fragment_file);
    if (is_new)
        entry->second = link(fragment_file);
    return entry->second;
}

Programs::Program Programs::link(std::string_view fragment_file) const
{
    const auto vertex = search_path_.sources(vertex_file);
    const auto fragment = search_path_.sources(fragment_file);
    for (const auto& [file, sources] : {std::pair{vertex_file, &vertex}, {fragment_file, &fragment}})
        if (sources->empty())
            log_.missing(file);
    if (vertex.empty() || fragment.empty())
        return {};
    // An update's shader that does not build gives way to the shipped pair.
    const bool falls_back = vertex.size() + fragment.size() > 2;
    std::string fault;
    if (auto program = build(vertex.front(), fragment.front(), fault); program.id || !falls_back) {
        if (!program.id)
            log_.error("%s", fault);
        return program;
    }
    log_.error("%s%s", fault, shipped_serves);
    // Both come from the back of their lists, so that a shipped shader is not paired with one from
    // the update.
    auto program = build(vertex.back(), fragment.back(), fault);
    if (!program.id)
        log_.error("%s", fault);
    return program;
}

Programs::Program Programs::build(const Path& vertex, const Path& fragment, std::string& fault) const
{
    const GLuint id = glCreateProgram();
    if (compile(id, GL_VERTEX_SHADER, vertex, fault) && compile(id, GL_FRAGMENT_SHADER, fragment, fault)) {
        // Bound locations take effect at linking, so this must come before glLinkProgram. They
        // match the numbers that the renderer hands to glVertexAttribPointer.
        glBindAttribLocation(id, position, "a_position");
        glBindAttribLocation(id, texture_point, "a_point");
        glBindAttribLocation(id, color, "a_color");
        glLinkProgram(id);
        if (const auto complaint_text = complaint(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog))
            fault = fmt::format("{}: {}", shownName(fragment), *complaint_text);
        else
            return {id, glGetUniformLocation(id, "pixelSize"), glGetUniformLocation(id, "blurSize")};
    }
    glDeleteProgram(id);
    return {};
}

bool Programs::compile(GLuint program, GLenum kind, const Path& file, std::string& fault) const
{
    // A file that cannot be read goes to the driver as empty text.
    const auto source = loadTextFile(file).value_or("");
    const GLuint shader = glCreateShader(kind);
    const auto* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const auto complaint_text = complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (complaint_text)
        fault = fmt::format("{}: {}", shownName(file), *complaint_text);
    glAttachShader(program, shader);
    // An attached shader is merely marked here and goes when its program is deleted, so `build`
    // has no shaders to release.
    glDeleteShader(shader);
    return !complaint_text;
}

std::string Programs::shownName(const Path& file) const
{
    const auto name = "shaders/" + file.filename().string();
    // The shipped file of the same name is looked up, and any other path is taken to be the
    // update's.
    return search_path_.findShipped(name) == file ? name : name + " from the update";
}

} // namespace zizovu

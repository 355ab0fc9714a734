#include "engine/render/Programs.h"

namespace zizovu {
namespace {

constexpr std::string_view vertex_file = "shaders/normal_shader.vsh";
constexpr std::string_view normal_file = "shaders/normal_shader.fsh";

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
    std::array<char, 512> text{};
    read_log(object, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

Programs::~Programs()
{
    for (const auto& [file, program] : programs_)
        glDeleteProgram(program.id);
}

bool Programs::use(const Batch& batch, const DrawList& list)
{
    const auto& wanted = program(fragmentFile(batch));
    const auto& usable = wanted.id ? wanted : program(normal_file);
    if (!usable.id)
        return false;
    glUseProgram(usable.id);
    glUniform2f(usable.pixel_size, 2 / list.pixels.width, 2 / list.pixels.height);
    glUniform2f(usable.blur_size, 1 / list.size.width, 1 / list.size.height);
    return true;
}

const Programs::Program& Programs::program(std::string_view fragment_file)
{
    const auto [entry, is_new] = programs_.try_emplace(fragment_file);
    if (is_new)
        entry->second = link(fragment_file);
    return entry->second;
}

Programs::Program Programs::link(std::string_view fragment_file) const
{
    const GLuint id = glCreateProgram();
    if (attach(id, GL_VERTEX_SHADER, vertex_file) && attach(id, GL_FRAGMENT_SHADER, fragment_file)) {
        glBindAttribLocation(id, position, "a_position");
        glBindAttribLocation(id, texture_point, "a_point");
        glBindAttribLocation(id, color, "a_color");
        glLinkProgram(id);
        const auto fault = complaint(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
        if (!fault)
            return {id, glGetUniformLocation(id, "pixelSize"), glGetUniformLocation(id, "blurSize")};
        log_.error("%s: %s", fragment_file, *fault);
    }
    glDeleteProgram(id);
    return {};
}

bool Programs::attach(GLuint program, GLenum kind, std::string_view file) const
{
    const auto source = search_path_.read(file);
    if (!source) {
        log_.missing(file);
        return false;
    }
    const GLuint shader = glCreateShader(kind);
    const auto* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const auto fault = complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (fault)
        log_.error("%s: %s", file, *fault);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return !fault;
}

} // namespace zizovu

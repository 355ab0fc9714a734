#pragma once

#include "core/Log.h"
#include "core/SearchPath.h"
#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>

#include <map>

namespace zizovu {

/// The shader programs of res/shaders, each built when first needed.
class Programs {
public:
    enum Attribute : GLuint { position, texture_point, color };

    Programs(const Log& log, const SearchPath& search_path) : log_(log), search_path_(search_path) {}
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Makes the batch's program current. An effect that cannot be built is drawn plainly; false when that fails too.
    bool use(const Batch& batch, const DrawList& list);

private:
    struct Program {
        GLuint id = 0;
        GLint pixel_size = -1;
        GLint blur_size = -1;
    };

    const Program& program(std::string_view fragment_file);
    Program link(std::string_view fragment_file) const;
    /// Null when it cannot be built, with the reason in `fault`.
    Program build(const Path& vertex, const Path& fragment, std::string& fault) const;
    bool compile(GLuint program, GLenum kind, const Path& file, std::string& fault) const;
    /// The shader's name, and whether an update brought it.
    std::string shownName(const Path& file) const;

    const Log& log_;
    const SearchPath& search_path_;
    std::map<std::string_view, Program> programs_;
};

} // namespace zizovu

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
    bool attach(GLuint program, GLenum kind, std::string_view file) const;

    const Log& log_;
    const SearchPath& search_path_;
    std::map<std::string_view, Program> programs_;
};

} // namespace zizovu

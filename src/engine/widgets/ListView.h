#pragma once

#include "engine/widgets/ScrollView.h"

namespace zizovu {

/// A scroll view that lines its rows up from the top, or the left, each centred across. It closes the gap when a row
/// is removed or changes its size. Rows added together are lined up once, at the end of the step, before a draw or
/// before the view scrolls, whichever comes first, so that a long list costs no more than its rows. A frame draws only
/// the rows in sight, and those beside them, so that it costs what the view shows.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Appends a `T` built from the engine and the arguments: `list.addRow<Layout>("qvui_mailItem")`.
    template <class T = Node, class... Arguments>
    T& addRow(Arguments&&... arguments)
    {
        return addRow(std::make_unique<T>(engine(), std::forward<Arguments>(arguments)...));
    }

    template <class T>
    T& addRow(std::unique_ptr<T> row)
    {
        return content().add(std::move(row));
    }

    const std::vector<std::unique_ptr<Node>>& rows() const { return content().children(); }
    /// Removes every row and goes back to the start.
    void clear();
    /// `gap` lies between rows, `padding` before the first and after the last.
    void setSpacing(float gap, float padding = 0);
    /// Lines the rows up now, where a change to them would otherwise show on the next step.
    void arrange();

protected:
    void resized() override { arrange(); }
    void contentChanged() override { arrangeLater(); }
    void settle() override;
    void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children) override;
    std::span<const std::unique_ptr<Node>> contentInSight() override;

private:
    struct Extent {
        float start = 0;
        float end = 0;
    };

    /// Where a box of the content lies along the axis, as distances from the content's start.
    Extent extentOf(Rect box) const;
    float neededLength() const;
    void arrangeLater();

    float gap_ = 0;
    float padding_ = 0;
    bool arranged_ = true;
};

} // namespace zizovu

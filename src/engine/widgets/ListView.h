#pragma once

#include "engine/widgets/ScrollView.h"

namespace zizovu {

/// A scroll view that lines its rows up from the top, or the left, each centred across. It closes the gap when a row
/// is removed or changes its size. Rows added together are lined up once, at the end of the step, before a draw or
/// before the view scrolls, whichever comes first, so that a long list costs no more than its rows. A frame draws only
/// the rows in sight, and those beside them, so that it costs what the view shows.
///
/// A list of many rows alike can instead be shown from a count with `showRows`: it then builds only the rows in sight
/// and a few beside them, and fills them anew from their index as they scroll, so that taking, scrolling and freeing it
/// cost what the view shows rather than what the list holds.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;
    using MakeRow = std::function<std::unique_ptr<Node>()>;
    using FillRow = std::function<void(Node& row, std::size_t index)>;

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

    /// The rows that stand built, in their order: all of them, unless they come from `showRows`.
    const std::vector<std::unique_ptr<Node>>& rows() const { return content().children(); }
    /// Removes every row and goes back to the start.
    void clear();

    /// Replaces the rows with `count` rows, each as long as the first that `make` builds. `fill` shows the row of an
    /// index in a row that `make` built, which may have shown another before: it must set all that differs from row to
    /// row. The view scrolls over all of them as though they stood built. Rows are not to be added by hand alongside.
    void showRows(std::size_t count, MakeRow make, FillRow fill);
    /// All rows, built or not.
    std::size_t rowCount() const;
    /// The row of that index while it stands built, else null.
    Node* rowAt(std::size_t index) const;
    /// `gap` lies between rows, `padding` before the first and after the last.
    void setSpacing(float gap, float padding = 0);
    /// Lines the rows up now, where a change to them would otherwise show on the next step.
    void arrange();

protected:
    void resized() override { arrange(); }
    void contentChanged() override;
    void contentMoved() override { fillWindow(); }
    void settle() override;
    void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children) override;
    std::span<const std::unique_ptr<Node>> contentInSight() override;

private:
    struct Extent {
        float start = 0;
        float end = 0;
    };

    /// Rows from a count, of which those in and near sight stand built.
    struct Source {
        std::size_t count = 0;
        MakeRow make;
        FillRow fill;
        float length = 0; ///< Of each row, along the axis.
        /// The row that shows index i stands at `built[i % built.size()]`, and `shown` tells the index that it shows.
        std::vector<Weak<Node>> built;
        std::vector<std::size_t> shown;
    };

    /// Where a box of the content lies along the axis, as distances from the content's start.
    Extent extentOf(Rect box) const;
    float neededLength() const;
    void arrangeLater();
    /// Puts a row whose start lies that far from the content's start.
    void place(Node& row, float start) const;
    /// Builds and fills the rows from the source that are in or near sight, reusing those that have left it.
    void fillWindow();
    std::size_t windowLength() const;

    float gap_ = 0;
    float padding_ = 0;
    bool arranged_ = true;
    std::optional<Source> source_;
    bool filling_ = false;
};

} // namespace zizovu

/*
 * Shows a long list with a few row objects that are moved and given new indexes as the content
 * scrolls. SetRowCount has to come first, since it finds and sizes the content; until then
 * ShowRows does nothing.
 */
#include "platform/widgets/controls/RecyclingList.h"

#include "platform/scene/Templates.h"
#include "platform/widgets/controls/ScrollRect.h"

namespace hm {

void RecyclingList::SetRowCount(int count) {
    rowCount_ = std::max(0, count);
    content_ = Get<ScrollRect>()->content;
    content_->SetSize({content_->Size().x, paddingTop + float(rowCount_) * rowHeight + paddingBottom});
    Refresh();
}

void RecyclingList::Refresh() {
    for (Row& row : rows_) row.index = -1;
    ShowRows();
}

// Row i is always shown by object i modulo their number, so scrolling by one row updates only one.
void RecyclingList::ShowRows() {
    if (!content_) return;
    const float viewHeight = RectTransform::Of(*content_->gameObject().Parent()).Size().y;
    // One extra row covers partly visible ones at both edges: a view of 250 with rows of 100 needs
    // 3 + 1 = 4.
    const int needed = std::min(rowCount_, int(std::ceil(viewHeight / rowHeight)) + 1);
    while (int(rows_.size()) < needed) {
        GameObject* row = Instantiate(rowTemplate, &content_->gameObject());
        if (!row) return;
        rows_.push_back({RectTransform::Of(*row)});
    }

    const int made = int(rows_.size());
    const int top = int((content_->AnchoredPosition().y - paddingTop) / rowHeight);
    // Near the end the window stops early: with 20 rows and 4 objects it starts at 16 at most.
    const int first = std::max(0, std::min(top, rowCount_ - made));
    for (int index = first; index < first + made; ++index) Assign(rows_[std::size_t(index % made)], index);
}

void RecyclingList::Assign(Row& row, int index) {
    // Only a changed index costs work; Refresh forces it by setting -1.
    if (std::exchange(row.index, index) == index) return;
    GameObject& object = row.rect->gameObject();
    object.SetActive(index < rowCount_);
    if (index >= rowCount_) return;

    row.rect->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetSizeDelta({0, rowHeight});
    // Row 2 of height 100 with its pivot in the middle sits at -250 without padding.
    row.rect->SetAnchoredPosition({0, -paddingTop - (float(index) + 1 - row.rect->Pivot().y) * rowHeight});
    if (auto* item = object.Get<RecyclingItem>()) item->onUpdateItem(index);
}

}  // namespace hm

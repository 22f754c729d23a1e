#pragma once

#include <string>
#include <vector>

#include "platform/widgets/RectTransform.h"

namespace hm {

/// What a component on a row of a `RecyclingList` implements.
class RecyclingItem {
public:
    virtual void onUpdateItem(int index) = 0;

protected:
    ~RecyclingItem() = default;
};

/// Sits beside a `ScrollRect` and fills its content, which hangs from the top of the viewport, with only those rows
/// that can be seen. Row 0 is the top one; the content's anchored y is the distance scrolled.
class RecyclingList : public Widget {
public:
    std::string rowTemplate;  ///< The list gives each row the content's width and `rowHeight`.
    float rowHeight = 100;
    float paddingTop = 0, paddingBottom = 0;

    void SetRowCount(int count);
    /// Asks every row that can be seen to show its index again.
    void Refresh();

protected:
    void LateUpdate() override { ShowRows(); }

private:
    struct Row {
        Ref<RectTransform> rect;
        int index = -1;
    };

    void ShowRows();
    void Assign(Row& row, int index);

    Ref<RectTransform> content_;
    std::vector<Row> rows_;
    int rowCount_ = 0;
};

}  // namespace hm

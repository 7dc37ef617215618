/*
 * Supplies the rows of an example list: an item that carries the total beside its own index, a row
 * that draws it, and a pool that reuses rows. The pool fills a row in before handing it out.
 */
#pragma once

#include <vector>

#include "platform/engine/scene_component.h"
#include "ui/rx-list/rx_list_contracts.h"

namespace tessary::ui {

struct NumberedItem : IIndexed {
    int Count = 0;
};

class NumberedRow final : public SceneComponent, public IPopable {
public:
    // Needs the total in each item: with a count of 51, index 50 shows and index 51 turns the row
    // off.
    void Show(const NumberedItem& item) {
        count = item.Count;
        Set("text", std::to_string(item.Index));
        Set("height", item.MinElementSize);
        SetActive(item.Index >= 0 && item.Index < count);
    }

    Node RectTransform() const override { return *this; }
    bool IsFirst() const override { return Index == 0; }
    bool IsLast() const override { return Index == count - 1; }

private:
    int count = 0;
};

class NumberedRowPool final : public IPoppablePool<NumberedItem, NumberedRow> {
public:
    NumberedRow& Spawn(const NumberedItem& infos) override {
        if (spare.empty())
            spare.push_back(&Template::Named("NumberedRow").Instantiate(*container).Component<NumberedRow>());
        NumberedRow& row = *spare.back();
        spare.pop_back();
        row.Show(infos);
        return row;
    }

    void Despawn(NumberedRow& row) override {
        row.SetActive(false);
        spare.push_back(&row);
    }

private:
    // Holds just the rows out of use; Spawn creates one when this is empty.
    std::vector<NumberedRow*> spare;
    Inject<Node> container{RxListIds::Container};
};

}  // namespace tessary::ui

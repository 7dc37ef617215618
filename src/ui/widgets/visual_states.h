#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "platform/engine/handles.h"
#include "platform/log.h"

// A look per value of an enumeration, as members of an exposer:
//
//     VisualStateColorChange<Day> tint{Find("disc"), {{Day::Locked, grey}, {Day::Completed, gold}}};
//
// Where a look is more than one property, QML states are the better tool: `node.Set("state", EnumName(day))`.
namespace tessary::ui {

template <class TEnumType, class Look>
class VisualState {
public:
    using Descriptor = std::pair<TEnumType, Look>;

    TEnumType CurrentVisualState{};

protected:
    explicit VisualState(std::vector<Descriptor> looks) : internalList(std::move(looks)) {
        if (!internalList.empty()) CurrentVisualState = internalList.front().first;
    }

    const Look& Enter(TEnumType type) {
        const auto found = std::ranges::find(internalList, type, &Descriptor::first);
        if (found == internalList.end()) throw std::logic_error("No look is listed for this visual state");
        CurrentVisualState = type;
        return found->second;
    }

    std::vector<Descriptor> internalList;
};

template <class TEnumType>
class VisualStateCanvasGroup : public VisualState<TEnumType, std::vector<Group>> {
    using Base = VisualState<TEnumType, std::vector<Group>>;

public:
    /// With flags, a state shows the groups of every value whose bits it contains.
    VisualStateCanvasGroup(std::initializer_list<typename Base::Descriptor> looks, bool enumIsFlagged = false)
        : Base(looks), enumIsFlagged(enumIsFlagged) {}

    void SetVisualState(TEnumType type) {
        // Hiding comes first, so that a group listed under both ends up shown.
        for (const bool shown : {false, true}) {
            for (const auto& [itemType, groups] : this->internalList) {
                if (IsToMakeVisible(itemType, type) != shown) continue;
                for (const Group& group : groups) group.SetAlphaInteractableBlockRaycast(shown);
            }
        }
        this->CurrentVisualState = type;
    }

private:
    bool IsToMakeVisible(TEnumType itemType, TEnumType state) const {
        const auto bits = std::to_underlying(itemType);
        return enumIsFlagged ? (std::to_underlying(state) & bits) == bits : state == itemType;
    }

    bool enumIsFlagged;
};

template <class TEnumType>
class VisualStateColorChange : public VisualState<TEnumType, Color> {
public:
    VisualStateColorChange(Node graphic, std::vector<std::pair<TEnumType, Color>> looks)
        : VisualState<TEnumType, Color>(std::move(looks)), graphic(std::move(graphic)) {}

    void SetVisualState(TEnumType type) {
        if (!graphic) return Log::Error("VisualStateColorChange is not initialized : graphic field null");
        graphic.SetColor(this->Enter(type));
    }

private:
    Node graphic;
};

/// An empty picture key hides the image.
template <class TEnumType>
class VisualStateSpriteChange : public VisualState<TEnumType, std::string> {
public:
    VisualStateSpriteChange(Image image, std::vector<std::pair<TEnumType, std::string>> looks)
        : VisualState<TEnumType, std::string>(std::move(looks)), image(std::move(image)) {}

    void SetVisualState(TEnumType type) {
        if (!image) return Log::Error("VisualStateSpriteChange is not initialized : image field null");
        const std::string& sprite = this->Enter(type);
        image.SetActive(!sprite.empty());
        if (!sprite.empty()) image.SetPicture(sprite);
    }

private:
    Image image;
};

/// An empty localization key empties the label.
template <class TEnumType>
class VisualStateTextChange : public VisualState<TEnumType, std::string> {
public:
    VisualStateTextChange(Text text, std::vector<std::pair<TEnumType, std::string>> looks)
        : VisualState<TEnumType, std::string>(std::move(looks)), text(std::move(text)) {}

    void SetVisualState(TEnumType type, const framework::ILocalizationManager& localization,
                        const std::vector<std::string>& parameters = {}) {
        const std::string& key = this->Enter(type);
        text.SetText(key.empty() ? "" : localization.Get(key, "fallback text", parameters));
    }

private:
    Text text;
};

}  // namespace tessary::ui

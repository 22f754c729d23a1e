#pragma once

#include <string>
#include <string_view>

#include "ui/popups/Popup.h"

namespace hm {

class Text;

/// A window with a title and a message. Its template says which buttons it has.
class PopupCommon : public Popup {
public:
    /// An empty text keeps the template's.
    void SetText(std::string_view title, std::string_view message, std::string_view button = {});

    Ref<Text> TextTitle, TextMessage, TextButton;
};

class PopupCommonYesNo final : public PopupCommon {};
class PopupCommonInfo final : public PopupCommon {};
class PopupCommonAlarm final : public PopupCommon {};

/// A window whose texts come from its template.
class PopupCombination final : public Popup {
public:
    Ref<Text> TextTitle, TextDesc;
    std::string strTitle, strDesc;

protected:
    void Awake() override { gameObject().SetActive(true); }
    void Start() override;
};

class PopupAppQuit final : public Popup {
public:
    void OnEventOK() override;
    void OnEventAppQuitByBackButton();
};

class PopupAppQuitCrossPromotion final : public Popup {};

}  // namespace hm

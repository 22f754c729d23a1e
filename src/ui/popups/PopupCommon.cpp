/*
 * Puts texts into the message windows and takes the player out of the app from the quit window.
 */
#include "ui/popups/PopupCommon.h"

#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

void Replace(const Ref<Text>& field, std::string_view text) {
    // A template without this field is fine; the call then does nothing.
    if (field && !text.empty()) field->text = text;
}

}  // namespace

void PopupCommon::SetText(std::string_view title, std::string_view message, std::string_view button) {
    Replace(TextTitle, title);
    Replace(TextMessage, message);
    Replace(TextButton, button);
    // SetFont takes the objects themselves, so the template must supply TextTitle and TextMessage,
    // while TextButton may be absent.
    LocalizingStringManager::Instance().SetFont(*TextTitle);
    LocalizingStringManager::Instance().SetFont(*TextMessage);
}

void PopupCombination::Start() {
    Replace(TextTitle, strTitle);
    Replace(TextDesc, strDesc);
    Popup::Start();
}

void PopupAppQuit::OnEventOK() {
    Popup::OnEventOK();
    Application::Current().Quit();
}

void PopupAppQuit::OnEventAppQuitByBackButton() {
    Popup::OnEventClose();
    Application::Current().Quit();
}

}  // namespace hm

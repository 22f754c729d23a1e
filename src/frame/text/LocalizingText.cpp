/*
 * Gives the text widget on the same object its font and its translated text, at start and whenever
 * Refresh is called.
 */
#include "frame/text/LocalizingText.h"

#include "frame/text/LocalizingStringManager.h"
#include "platform/widgets/Text.h"

namespace hm {

void LocalizingText::Refresh() {
    Text* widget = Get<Text>();
    if (!widget) return;
    LocalizingStringManager::Instance().SetFont(*widget);
    // An empty translation counts as a missing one.
    if (std::string value = Localized(StringKey); !value.empty()) widget->text = std::move(value);
}

}  // namespace hm

#include "ui/hud/UIServer.h"

#include "platform/scene/Time.h"
#include "ui/hud/CPanel.h"

namespace hm {

void UIServer::Start() {
    for (CPanel* panel : gameObject().GetAllInChildren<CPanel>(true)) dPanels.emplace(panel->gameObject().name, panel);
    for (const Page& page : pages) dPages.try_emplace(page.name, page.panels.begin(), page.panels.end());
    if (!defaultPage.empty()) ShowPage(defaultPage);
}

void UIServer::ShowPage(std::string p) {
    const auto page = dPages.find(p);
    if (*CPanel::uiAnimation > 0 || p == currentPage || page == dPages.end()) return;

    previousPage = std::exchange(currentPage, std::move(p));
    for (const auto& [name, panel] : dPanels) {
        if (panel && !page->second.contains("?" + name)) panel->SetActive(page->second.contains(name));
    }
}

void UIServer::HideAll() {
    for (const auto& [name, panel] : dPanels) {
        if (panel) panel->SetActive(false);
    }
}

void UIServer::SetPause(bool p) { Time::SetScale(p ? 0 : 1); }

}  // namespace hm

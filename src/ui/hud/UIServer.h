#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class CPanel;

/// Switches between pages, each a set of the panels below it.
class UIServer final : public Component {
public:
    struct Page {
        std::string name;
        std::vector<std::string> panels;  ///< A name after a "?" keeps that panel as it is.
    };

    static inline Ref<UIServer> main;

    /// Ignored while a panel's clip runs, and for a page that does not exist.
    void ShowPage(std::string p);
    void ShowPreviousPage() { ShowPage(previousPage); }
    void HideAll();
    static void SetPause(bool p);

    std::vector<Page> pages;
    std::string defaultPage;

protected:
    void Awake() override { main = this; }
    void Start() override;

private:
    std::map<std::string, Ref<CPanel>> dPanels;
    std::map<std::string, std::set<std::string>> dPages;
    std::string currentPage, previousPage;
};

}  // namespace hm

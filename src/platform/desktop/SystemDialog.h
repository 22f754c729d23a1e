#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class Image;
class Text;

/// A window of the operating system over the game, as a phone shows for a purchase or an advertisement. The game is
/// paused for as long as it is up, and it looks plain on purpose: it is not part of the game.
class SystemDialog final : public Component {
public:
    struct Choice {
        std::string label;
        Action action;  ///< Runs once the dialog is gone.
    };
    struct Content {
        std::string tag;  ///< A few words above the title that say what this is.
        std::string title;
        std::string message;
        std::vector<Choice> choices;  ///< From left to right. The back key takes the first; the last stands out.
    };

    static SystemDialog& Open(const Content& content);

    /// Called every frame with the real seconds since the dialog opened.
    Callback<double> onTick;

    void SetMessage(std::string message);
    void SetLabel(std::size_t choice, std::string label);
    /// Shows a bar filled to that share.
    void SetProgress(float share);

private:
    struct Button {
        Ref<Image> face;
        Ref<Text> label;
        Color color;
        Action action;
    };

    void Build(const Content& content);
    void AddButtons(GameObject& panel, const std::vector<Choice>& choices);
    void Step();
    void Choose(const Action& action);

    std::vector<Button> buttons_;
    Ref<Text> message_;
    Ref<Image> progress_;
    const Button* pressed_ = nullptr;
    double openedAt_ = 0;
};

}  // namespace hm

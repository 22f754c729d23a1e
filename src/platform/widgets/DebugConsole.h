#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"

namespace hm {

class Text;
struct LogEntry;

/// The latest lines of the log, over whatever scene is shown. The key ` shows and hides it; it never takes the pointer.
class DebugConsole final : public Component {
public:
    /// The first call of a launch starts it, hidden.
    static DebugConsole& Run();

    void Toggle();

protected:
    void Awake() override;
    void Update() override;

private:
    void Append(const LogEntry& entry);

    std::deque<std::string> lines_;
    Ref<GameObject> view_;
    Ref<Text> text_;
};

}  // namespace hm

#include "content/Content.h"

#include "content/board/BoardContent.h"

namespace hm {

void RegisterContent() {
    RegisterBoardContent();
}

}  // namespace hm

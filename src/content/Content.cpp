#include "content/Content.h"

#include "content/board/BoardContent.h"
#include "frame/tables/EmbeddedTables.h"

namespace hm {

void RegisterContent() {
    RegisterEmbeddedTables();
    RegisterBoardContent();
}

}  // namespace hm

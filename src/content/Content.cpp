#include "content/Content.h"

namespace hm {

void RegisterContent() {}

}  // namespace hm

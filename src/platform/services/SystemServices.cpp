#include "platform/services/SystemServices.h"

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"

namespace hm {

SystemServices& SystemServices::Current() { return Application::Current().device().System(); }

void SystemServices::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) OpenWebPage(url);
}

}  // namespace hm

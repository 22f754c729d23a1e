/*
 * Upper-cases UTF-8 text through GLib, whose returned buffer is freed after the copy.
 */
#include "platform/data/Strings.h"

#include <glib.h>

#include <memory>

namespace hm::Strings {

std::string ToUpper(std::string_view text) {
    const std::unique_ptr<gchar, decltype(&g_free)> upper(g_utf8_strup(text.data(), gssize(text.size())), g_free);
    return upper.get();
}

}  // namespace hm::Strings

#pragma once
// The emblem a print page chose without its picture: the document prints without it, and the form
// says once an opening which picture is missing and where it goes.
#include "core/services.h"

#include <optional>

namespace mrv::documents {

// The message for emblem code 1..4 (the print page's "หัวกระดาษพิมพ์ " choice) when its picture
// is missing; nothing when the picture is there or the code prints no emblem.
std::optional<Message> missingEmblem(int code);

} // namespace mrv::documents

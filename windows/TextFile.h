#pragma once
// Texts written to files (the report, tables): UTF-8, whole or not at all.

#include <QString>

namespace vexlo {

// Writes `text` as UTF-8 through a temporary file that replaces `path` only
// once it is complete, so a failed or interrupted save never leaves a
// truncated file in place of a good one. False when it could not be written.
bool WriteTextFile(const QString& path, const QString& text);

}  // namespace vexlo

#pragma once
// Modal questions that answer with a Boolean. Both return false when anything
// goes wrong and when the window closed without its positive button, so a
// caller never acts (quits, deletes) on a stale or missing answer.
#include <QString>
#include <cstdint>

namespace RtrnBoolean {

// Yes/No; defaultButton 1 makes Yes the Return key's button, 2 No, any other none.
bool rbYesNo(const QString& message, std::int64_t defaultButton, const QString& title);
// OK/Cancel; defaultButton 1 OK, 2 Cancel, any other leaves OK the default.
bool rbOKCancel(const QString& message, std::int64_t defaultButton, const QString& title);

}  // namespace RtrnBoolean

#pragma once
// The name a copy of an encounter template is first offered under: the
// source's name, " - at " and the time of day of the copy ("%I:%M%p", with
// AM and PM in English whatever the locale), so "Cave Bears" copied at
// 3:41 in the afternoon is offered as "Cave Bears - at 03:41PM".

#include "platform/core/cstring.h"
#include "platform/core/datetime.h"

namespace encounters {

CString TemplateCopyName(const CString& sourceName, const CTime& when);

} // namespace encounters

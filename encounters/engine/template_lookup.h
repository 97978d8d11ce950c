#pragma once
// Finding an encounter template by name: the installed templates (kind 18)
// first, then the template database (kind 1), as the commands that make an
// encounter look a name up.

#include "encounters/engine/enc_template.h"

class CFileList;

// Whether opening a template tells the user that values of it were cut to
// fit its dialogs: once for each thing the user asked for, so a look-up made
// along the way (a line per leader) stays quiet.
enum class CutValuesNotice { kShown, kQuiet };

// Opens the file that `store` lists under `name` into `encounter`; FALSE
// when the store does not list the name or the file cannot be read.
BOOL LoadTemplateFromStore(const CString& name, CEnc& encounter, CFileList& store,
                           CutValuesNotice notice = CutValuesNotice::kShown);
// The installed templates, then the template database.
BOOL FindTemplate(const CString& name, CEnc& encounter,
                  CutValuesNotice notice = CutValuesNotice::kShown);

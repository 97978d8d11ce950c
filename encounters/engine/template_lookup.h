#pragma once
// Finding an encounter template by name: the installed templates (kind 18)
// first, then the template database (kind 1), as the commands that make an
// encounter look a name up.

#include "encounters/engine/enc_template.h"

class CFileList;

// Opens the file that `store` lists under `name` into `encounter`; FALSE
// when the store does not list the name or the file cannot be read.
BOOL LoadTemplateFromStore(const CString& name, CEnc& encounter, CFileList& store);
// The installed templates, then the template database.
BOOL FindTemplate(const CString& name, CEnc& encounter);

#pragma once
// The framework's file commands on a document, shared by the single- and
// multiple-document frames: Open asks for a file with the template's
// filter (all files when the template has none), Save writes a document to
// its path (Save As, or a document without a path, asks for one first).

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

class CDocument;
class CDocTemplate;
class CWnd;

namespace vyx {
// The template's filter as the file dialog takes it ("Name (*.ext)|*.ext||").
CString TemplateFilter(const CDocTemplate* docTemplate);
// The path a document is opened by, made whole: a relative name (the
// command line's) gets the current folder before it, so that the document
// and its recent-file entry name the file from any folder; an absolute one
// (a drive letter's too) or an empty one stays as it is.
CString WholeDocumentPath(const CString& path);
// The file the user chose to open, or empty when the dialog was cancelled.
CString AskFileToOpen(const CDocTemplate* docTemplate, CWnd* parent);
// Saves `document`; FALSE when the user cancelled or the save failed (its
// message was shown). A saved document takes the path, its title from it,
// and joins the recent files.
BOOL SaveDocumentCommand(CDocument& document, BOOL saveAs, const CDocTemplate* docTemplate,
                         CWnd* parent);
} // namespace vyx

#pragma once
// The framework's exceptions. They are raised and caught inside the layer:
// the document layer turns them into the framework's messages, so code
// outside platform/ never has to catch one.

#include "platform/core/cstring.h"

#include <exception>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "framework exception"; }
};

class CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause, CString detail = {})
        : m_cause(cause), m_detail(std::move(detail)) {}
    const char* what() const noexcept override {
        return m_detail.IsEmpty() ? "archive error" : m_detail.c_str();
    }

    Cause m_cause;
    CString m_detail;
};

class CFileException : public CException {
public:
    enum Cause {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    CFileException(Cause cause, CString fileName)
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override { return "file error"; }

    Cause m_cause;
    CString m_strFileName;
    // What the system said (an errno value), -1 when it was not asked.
    long m_lOsError = -1;
};

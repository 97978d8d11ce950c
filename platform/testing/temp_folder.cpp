/*
 * Makes the folder with mkdtemp under the system's temporary directory, and removes the tree by
 * the path kept.
 */
#include "platform/testing/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp writes the name over the Xs, so it needs a writable, null-ended buffer.
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    m_path = buffer.data();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

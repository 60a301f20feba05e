#pragma once

#include <string>

namespace velmora::automation {

// What the other program said about a call it failed with an exception
// (OLE Automation's EXCEPINFO): where the error arose ("Microsoft Word") and
// its description, both empty when it said nothing.
struct ServerException {
    std::string source;
    std::string description;

    bool Empty() const { return source.empty() && description.empty(); }
};

// The words of the last call made on this thread, as the backend left them
// (COM's error information works the same way): a call that fails with an
// exception sets them, and every call clears them first.
void SetLastServerException(ServerException said);
void ClearLastServerException();
const ServerException& LastServerException();

}  // namespace velmora::automation

/*
 * Keeps one ServerException per thread, so LastServerException returns a reference that the next
 * set or clear on that thread changes.
 */
#include "ServerException.h"

#include <utility>

namespace velmora::automation {

namespace {

thread_local ServerException t_last;

}  // namespace

void SetLastServerException(ServerException said)
{
    t_last = std::move(said);
}

void ClearLastServerException()
{
    t_last = {};
}

const ServerException& LastServerException()
{
    return t_last;
}

}  // namespace velmora::automation

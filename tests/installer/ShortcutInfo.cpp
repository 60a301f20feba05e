// Prints what a shortcut (.lnk) starts and where, one a line in UTF-8: its
// target, then its working folder. velmora_test_shortcut_info FILE.lnk
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

// With a length of -1 the call counts the terminator too: "abc" gives 4, and pop_back takes the
// extra null off again.
std::string Utf8(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // At least one character, so that pop_back has something to remove when the size query fails;
    // the result is then empty.
    std::string result(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    result.pop_back();
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Exit status 2 means wrong arguments or no COM, 1 an unreadable shortcut, 0 success.
    if (argc != 2 || FAILED(CoInitialize(nullptr)))
        return 2;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    // The chain stops at the first failure, so link and file are used only once they are set.
    const bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                 reinterpret_cast<void**>(&link))) &&
                      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                      SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
                      SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
                      SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
    // Both interfaces have to be released before CoUninitialize closes COM on this thread.
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (!read)
        return 1;
    std::printf("%s\n%s\n", Utf8(target).c_str(), Utf8(folder).c_str());
    return 0;
}

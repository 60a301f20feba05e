#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice::testing {

// A program called soffice.bin in the folder (a copy of sleep, running for
// the seconds given), with a launcher beside it that leaves a mark when it
// runs and never makes the office listen.
class FakeOfficeProgram {
public:
    FakeOfficeProgram(const std::filesystem::path& folder, int seconds) : m_folder(folder), m_seconds(seconds)
    {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        fs::copy_file("/bin/sleep", folder / "soffice.bin", fs::copy_options::overwrite_existing);
        std::ofstream(folder / "soffice") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/launched\"\n";
        fs::permissions(folder / "soffice", fs::perms(0755));
        fs::permissions(folder / "soffice.bin", fs::perms(0755));
    }

    ~FakeOfficeProgram()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    FakeOfficeProgram(const FakeOfficeProgram&) = delete;
    FakeOfficeProgram& operator=(const FakeOfficeProgram&) = delete;

    // Runs soffice.bin and waits until /proc shows it under that name.
    bool Start()
    {
        const std::string program = (m_folder / "soffice.bin").string();
        const std::string seconds = std::to_string(m_seconds);
        m_pid = fork();
        if (m_pid == 0) {
            execl(program.c_str(), "soffice.bin", seconds.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200; ++i) {
            std::error_code error;
            if (std::filesystem::read_symlink("/proc/" + std::to_string(m_pid) + "/exe", error).filename() ==
                "soffice.bin")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t Pid() const { return m_pid; }
    bool Launched() const { return std::filesystem::exists(m_folder / "launched"); }

private:
    std::filesystem::path m_folder;
    int m_seconds;
    pid_t m_pid = 0;
};

}  // namespace velmora::libreoffice::testing

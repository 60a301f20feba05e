#pragma once

// A local user made for one test and removed after it (root only), and a
// program run as that user.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::testing {

class ThrowawayUser {
public:
    // Another useradd or userdel beside may hold the lock on the user
    // database for a moment: it is tried a few times.
    explicit ThrowawayUser(std::string name) : m_name(std::move(name))
    {
        for (int attempt = 0; attempt < 10 && !m_made; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            m_made = std::system(("useradd --system --no-create-home --shell /usr/sbin/nologin " + m_name +
                                  " >/dev/null 2>&1")
                                     .c_str()) == 0;
        }
        if (const passwd* entry = m_made ? getpwnam(m_name.c_str()) : nullptr) {
            m_uid = entry->pw_uid;
            m_gid = entry->pw_gid;
        }
    }

    ~ThrowawayUser()
    {
        for (int attempt = 0; attempt < 10 && m_made; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            m_made = std::system(("userdel " + m_name + " >/dev/null 2>&1").c_str()) != 0;
        }
    }

    ThrowawayUser(const ThrowawayUser&) = delete;
    ThrowawayUser& operator=(const ThrowawayUser&) = delete;

    bool Made() const { return m_made && m_uid != 0; }
    uid_t Uid() const { return m_uid; }
    gid_t Gid() const { return m_gid; }

private:
    std::string m_name;
    bool m_made = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

// A program run as the user, with pipes to its standard input and output.
class ProgramAsUser {
public:
    ProgramAsUser(const ThrowawayUser& user, const std::string& program, const std::vector<std::string>& args)
    {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> texts{program};
        texts.insert(texts.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            // Only system calls between fork and exec: this process has threads.
            if (dup2(in[0], STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 || setgroups(0, nullptr) != 0 ||
                setgid(user.Gid()) != 0 || setuid(user.Uid()) != 0)
                _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_input = in[1];
        m_output = out[0];
    }

    ~ProgramAsUser() { Finish(); }

    ProgramAsUser(const ProgramAsUser&) = delete;
    ProgramAsUser& operator=(const ProgramAsUser&) = delete;

    // Its next line of output, waiting up to the seconds; empty when none.
    std::string ReadLine(int seconds)
    {
        std::string line;
        char c = 0;
        while (m_output >= 0) {
            pollfd fd{m_output, POLLIN, 0};
            if (poll(&fd, 1, seconds * 1000) <= 0 || read(m_output, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    // Ends its input and gives every line it printed until it ended.
    std::vector<std::string> Finish()
    {
        std::vector<std::string> lines;
        if (m_pid <= 0)
            return lines;
        close(m_input);
        for (std::string line = ReadLine(20); !line.empty(); line = ReadLine(20))
            lines.push_back(line);
        close(m_output);
        m_output = -1;
        // Ended by now, or stuck: either way it goes.
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        return lines;
    }

private:
    pid_t m_pid = 0;
    int m_input = -1;
    int m_output = -1;
};

}  // namespace velmora::testing

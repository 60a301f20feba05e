/*
 * Stands in for the user's dialogs in a test, with nothing put on the screen. A test fills answers
 * and picks first, runs the code that asks, and then compares what was recorded. Prompts and
 * chooser calls each use up one queued entry in order, while messages need none.
 */
#pragma once

#include "platform/user_io/UserDialogs.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {

// Records every dialog shown and answers prompts from a queue.
class ScriptedDialogs : public UserDialogs {
public:
    struct Message {
        std::string text;
        std::string caption;
        MessageIcon icon;
        // Compares member by member, so a test can check a whole list of messages at once.
        bool operator==(const Message&) const = default;
    };
    struct Prompt {
        std::string caption;
        std::string prompt;
        std::string defaultText;
        bool operator==(const Prompt&) const = default;
    };
    // An answer: the text typed and OK, or Cancel.
    struct Answer {
        std::string text;
        bool cancel = false;
    };

    static Answer Ok(std::string text) { return {std::move(text), false}; }
    static Answer Cancel() { return {{}, true}; }

    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override
    {
        messages.push_back({text, caption, icon});
    }

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override
    {
        // Recorded before the queue is looked at, so a prompt without a scripted answer is still
        // in the list when the exception is thrown.
        prompts.push_back({caption, prompt, defaultText});
        if (answers.empty())
            throw std::logic_error("no scripted answer for the prompt \"" + prompt + "\"");
        // Copied out, because pop_front destroys the entry.
        Answer answer = answers.front();
        answers.pop_front();
        // Cancel gives nullopt, which differs from OK with an empty text.
        if (answer.cancel)
            return std::nullopt;
        return answer.text;
    }

    std::optional<std::size_t> ChooseDocument(const std::vector<std::string>& titles) override
    {
        choices.push_back(titles);
        if (picks.empty())
            throw std::logic_error("no scripted pick for the document chooser");
        const std::optional<std::size_t> pick = picks.front();
        picks.pop_front();
        return pick;
    }

    std::deque<Answer> answers;
    // What the document chooser answers, in turn: an index, or nullopt for Esc.
    std::deque<std::optional<std::size_t>> picks;
    // The titles each chooser listed.
    std::vector<std::vector<std::string>> choices;
    std::vector<Message> messages;
    std::vector<Prompt> prompts;
};

}  // namespace velmora::testing

// The links' calls into the office, without an office: each runs through the
// program's outgoing-call runner, so that its windows keep painting while
// the office takes its time, and what the office raised becomes the text the
// report shows.
#include "platform/automation/OutgoingCalls.h"
#include "platform/office/libreoffice/OfficeCall.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::libreoffice {
namespace {

class CountingRunner : public automation::OutgoingCallRunner {
public:
    void Run(const std::function<void()>& call) override
    {
        ++runs;
        call();
    }
    int runs = 0;
};

class OfficeCallTest : public ::testing::Test {
protected:
    void SetUp() override { automation::SetOutgoingCallRunner(&runner); }
    void TearDown() override { automation::SetOutgoingCallRunner(nullptr); }
    CountingRunner runner;
};

TEST_F(OfficeCallTest, RunsThroughTheProgramsRunner)
{
    bool ran = false;
    EXPECT_EQ(RunAsOutgoingCall([&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
    EXPECT_EQ(runner.runs, 1);
}

TEST_F(OfficeCallTest, WhatTheOfficeRaisedIsItsTypeAndMessage)
{
    EXPECT_EQ(RunAsOutgoingCall([] { throw css::uno::RuntimeException("no active cell"); }),
              "com.sun.star.uno.RuntimeException: no active cell");
    EXPECT_EQ(RunAsOutgoingCall([] { throw css::lang::DisposedException(); }), "com.sun.star.lang.DisposedException");
    EXPECT_EQ(RunAsOutgoingCall([] { throw std::runtime_error("broken"); }), "broken");
    EXPECT_EQ(runner.runs, 3);
}

TEST(OfficeCallOutcome, AFailureNamesTheMemberAndWhatTheOfficeSaid)
{
    EXPECT_TRUE(OutcomeOf(std::nullopt, CallOutcome::Kind::WriteFailed, "Selection.TypeText").Succeeded());
    const CallOutcome failed = OutcomeOf(std::string("com.sun.star.uno.RuntimeException: x"),
                                         CallOutcome::Kind::WriteFailed, "Selection.TypeText");
    EXPECT_EQ(failed.kind, CallOutcome::Kind::WriteFailed);
    EXPECT_EQ(failed.member, "Selection.TypeText");
    EXPECT_EQ(failed.failure, "com.sun.star.uno.RuntimeException: x");
    EXPECT_EQ(failed.code, 0);
}

}  // namespace
}  // namespace velmora::libreoffice

/*
 * FatalErrorText builds the report from an error code and a message. FatalRuntimeError sends that
 * report to the installed handler, or to standard error when none is installed, and then exits
 * with test::kFatalExitCode. FatalAllocationError reports a size. detail::MakeBuffer throws
 * AllocationFailure instead of exiting. The handler and the pending-events hook are process-wide:
 * handler changes happen only inside EXPECT_EXIT children, and hook changes are undone before each
 * test ends.
 */
#include "convert/runtime.h"

#include <gtest/gtest.h>

#include "convert/buffer.h"
#include "tests/support/fatal_exit.h"

namespace korimbo {
namespace {

struct ReportCase
{
    const char *name;
    int code;
    const char *message;
    const char *text;
};

class FatalErrorTextTable : public testing::TestWithParam<ReportCase>
{
};

TEST_P(FatalErrorTextTable, LeavesOutZeroCodeAndEmptyMessage)
{
    EXPECT_EQ(FatalErrorText(GetParam().code, GetParam().message), GetParam().text);
}

// A zero code drops the code line and an empty message drops the message line; the heading and the
// code line each end in two CR LF pairs, and the message line ends in one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatalErrorTextTable,
    testing::Values(ReportCase{"codeAndMessage", 1, "数组成员引用下标超出定义范围",
                               "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n"},
                    ReportCase{"messageOnly", 0, "不能整除于零", "运行时出错!\r\n\r\n错误信息：不能整除于零\r\n"},
                    ReportCase{"codeOnly", 4, "", "运行时出错!\r\n\r\n错误代码：4\r\n\r\n"},
                    ReportCase{"neither", 0, "", "运行时出错!\r\n\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

void ReportToStdoutInstead(int code, std::string_view message)
{
    std::printf("handler saw %d: %.*s\n", code, static_cast<int>(message.size()), message.data());
}

TEST(FatalRuntimeError, GoesThroughTheInstalledHandlerThenExitsMinusOne)
{
    // The handler is set inside the child, so the parent keeps its own. The handler prints to
    // standard output, which is not matched; the anchored pattern demands that standard error held
    // only "before".
    EXPECT_EXIT(
        {
            SetFatalErrorHandler(ReportToStdoutInstead);
            std::fputs("before\n", stderr);
            FatalRuntimeError(7, "boom");
        },
        testing::ExitedWithCode(test::kFatalExitCode), "^before\n$"); // the default report to standard error never ran
}

// On standard error the line breaks show as a single LF, not the CR LF that FatalErrorText uses.
TEST(FatalRuntimeError, DefaultReportGoesToStandardError)
{
    EXPECT_EXIT(FatalRuntimeError(0, "载入启动窗口失败"), testing::ExitedWithCode(test::kFatalExitCode),
                "^运行时出错!\n\n错误信息：载入启动窗口失败\n$");
}

TEST(FatalAllocationError, NamesTheSizeAsked)
{
    EXPECT_EXIT(FatalAllocationError(2147483648u), testing::ExitedWithCode(test::kFatalExitCode),
                "错误信息：分配 2147483648 字节内存失败!");
}

TEST(AllocationFailure, IsThrownForABufferLongerThanATextCanBe)
{
    // The exception carries the size that was asked for, so the caller can report it.
    try {
        detail::MakeBuffer(detail::kMaxLength + 1);
        FAIL() << "no AllocationFailure";
    } catch (const AllocationFailure &failure) {
        EXPECT_EQ(failure.bytes(), detail::kMaxLength + 1);
    }
}

int hookCalls = 0;
void CountCall()
{
    ++hookCalls;
}

TEST(ProcessPendingEvents, CallsTheInstalledHookAndNothingWithout)
{
    hookCalls = 0;
    const PendingEventsHook previous = SetPendingEventsHook(CountCall);
    ProcessPendingEvents();
    // Setting a hook returns the one it replaces, so removing CountCall hands it back; the call
    // after that must reach nothing, which keeps the count at one.
    EXPECT_EQ(SetPendingEventsHook(nullptr), CountCall);
    ProcessPendingEvents();
    SetPendingEventsHook(previous);
    EXPECT_EQ(hookCalls, 1);
}

} // namespace
} // namespace korimbo

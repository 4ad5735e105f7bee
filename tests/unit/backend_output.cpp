// The output path: emit and emitn write exactly what printf would, through
// parsed formats, the fallback to vsnprintf, and the buffer of
// b_start_output when a text does not fit in what is left of it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "backend-x86.h"
#include "support.h"

namespace {

using unit_support::output_of;

__attribute__((format(printf, 1, 2))) std::string printf_text(const char *format, ...)
{
    va_list ap, again;
    va_start(ap, format);
    va_copy(again, ap);
    std::string text(vsnprintf(nullptr, 0, format, ap), '\0');
    vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    va_end(ap);
    return text;
}

struct FormatCase {
    const char *format;
    std::function<void()> write;
    std::string expected;
};

// Each row is written twice, so that the second goes through the parsed
// format kept from the first.
#define ROW(format, ...) \
    FormatCase{format, [] { emit(format, __VA_ARGS__); emitn(format, __VA_ARGS__); }, \
               printf_text(format, __VA_ARGS__) + "\n" + printf_text(format, __VA_ARGS__)}

TEST(BackendOutput, ConversionsWriteWhatPrintfWrites)
{
    static const std::string long_text(1000, 'x');
    const FormatCase cases[] = {
        ROW("\tmovl\t$%d, %%eax", 0),
        ROW("\tmovl\t$%d, %%eax", -1),
        ROW("%d|%d", INT_MIN, INT_MAX),
        ROW(" #%5d", 7),
        ROW(" #%5d", -42),
        ROW(" #%5d", 1234567),
        ROW("\t.zero\t%u", 4294967295u),
        ROW("\t.long\t%ld", LONG_MIN),
        ROW("%ld %lu", -5L, 18446744073709551615UL),
        ROW("[%s][%s]", "", "%d"),
        ROW("[%5s]", "ab"),
        ROW("100%% %s", "sure"),
        ROW("%s = %.16e", "z", 0.1),
        ROW("%-5d|%x|%05d", 3, 255, 42),
        ROW("%d %d %d %d %d %d %d %d %d %s", 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"),
        ROW("%s", long_text.c_str()),
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(output_of(c.write), c.expected);
    }
}

// A format built at run time may hold another text at the same address:
// it is parsed again.
TEST(BackendOutput, FormatAtTheSameAddressWithAnotherText)
{
    char format[32];
    std::string out = output_of([&] {
        strcpy(format, "a %d");
        emit(format, 1);
        strcpy(format, "bb %s %d!");
        emit(format, "x", 2);
        strcpy(format, "c");
        emit("%s", format);
    });
    EXPECT_EQ(out, "a 1\nbb x 2!\nc\n");
}

// Once buffered, texts longer than the buffer and a fallback format that
// follows one are written whole, in order, by the flushes.
TEST(BackendOutput, BufferedTextsLongerThanTheBuffer)
{
    const std::string big(700 * 1000, 'y');
    std::string out = output_of([&] {
        b_start_output();
        emit("%s", big.c_str());
        emit("<%s> %.16e", big.c_str(), 2.5);
        emitn("%s", "tail");
        b_finish_output();
    });
    EXPECT_EQ(out, big + "\n<" + big + "> " + printf_text("%.16e", 2.5) + "\ntail");
}

}  // namespace

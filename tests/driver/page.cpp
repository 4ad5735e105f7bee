// The HTML page of --explain: text from the source, the assembly and the
// diagnostics is escaped, and each part stands where the code map says.
#include <gtest/gtest.h>

#include <string>

#include "page.h"

namespace {

PG_PAGE page_of(const char *source, const char *assembly)
{
    PG_PAGE page;
    page.file = "a<b>.c";
    page.source = source;
    page.columns.push_back(PG_COLUMN{"one", cm_build(assembly, source)});
    return page;
}

bool has(const std::string &html, const std::string &part)
{
    return html.find(part) != std::string::npos;
}

TEST(Page, EscapesEveryTextItShows)
{
    PG_PAGE page = page_of("if (a < b && c > d) s = \"</script>\";\n",
                           " #    1\n\t\t\t\t# b_data_string (\"<&>\")\n.string\t\"</pre>\"\n");
    page.diagnostics.push_back(PG_DIAGNOSTIC{1, PG_ERROR, "a<b>.c: line 1: ERROR -- <x>", ""});
    std::string html = pg_html(page);
    EXPECT_TRUE(has(html, "<title>a&lt;b&gt;.c explained</title>"));
    EXPECT_TRUE(has(html, "if (a &lt; b &amp;&amp; c &gt; d) s = &quot;&lt;/script&gt;&quot;;"));
    EXPECT_TRUE(has(html, ">b_data_string (&quot;&lt;&amp;&gt;&quot;)</i>"));
    EXPECT_TRUE(has(html, ".string\t&quot;&lt;/pre&gt;&quot;\n</pre>"));
    EXPECT_TRUE(has(html, "ERROR -- &lt;x&gt;</div>"));
    EXPECT_FALSE(has(html, "<x>"));
    EXPECT_FALSE(has(html, "\"</script>"));
}

TEST(Page, LinesBlocksAndDiagnosticsStandWhereTheMapSays)
{
    PG_PAGE page = page_of("int a;\n\nint f(void)\n{ return 1; }\n",
                           " #    1\n\t.comm\ta,4,4\n #    3\n #    4\n"
                           "\t\t\t\t# b_func_prologue (f)\n\t\t\t\t# b_encode_return (int)\n"
                           "\tret\n");
    page.diagnostics.push_back(PG_DIAGNOSTIC{9, PG_WARNING, "past the end", ""});
    page.diagnostics.push_back(PG_DIAGNOSTIC{0, PG_NOTE, "of no line", ""});
    std::string html = pg_html(page);
    EXPECT_TRUE(has(html, "<div id=\"s2\" class=\"s x\"><b>2</b></div>"));
    // The header and the body of f are one block, in one band on both sides.
    EXPECT_TRUE(has(html, "<div id=\"s3\" class=\"s k1\">"));
    EXPECT_TRUE(has(html, "<div id=\"s4\" class=\"s k1\">"));
    EXPECT_TRUE(has(html, "<pre class=\"b k1\" id=\"c0b1\" data-f=\"3\" data-t=\"4\" "
                          "style=\"--a:3;--c:1\"><i data-op=\"b_func_prologue\">"));
    EXPECT_TRUE(has(html, "var MAP=[[-1,0,-1,1,1],];"));
    EXPECT_TRUE(has(html, "<a href=\"#L3\">f</a>"));
    // A diagnostic past the end stands under the last line, one of no line on top.
    EXPECT_TRUE(has(html, "return 1; }</div><div class=\"dg w\">past the end</div>"));
    EXPECT_TRUE(has(html, "</h2><div class=\"dg n\">of no line</div><div id=\"s1\""));
    EXPECT_TRUE(has(html, "href=\"#L4\">line 4</a>"));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The page writer: the experiment's bytes as base64 in the template's one empty
// experiment element, every other byte of the template unchanged.
#include "exporting/page_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnex {
namespace {

// The element as the page template holds it.
const std::string kOpen =
    R"(<script id="quarnex-experiment" type="application/x-quarnex-experiment">)";
const std::string kElement = kOpen + "</script>";

TEST(PageWriterTest, ExperimentGoesIntoTheElementAndTheRestStaysByteForByte) {
    // CR LF, a zero byte, bytes that are not UTF-8 and the element's id in a script
    // around the element: all kept as they are.
    const std::string before = std::string("<html>\r\n<p>\xb9\xe2</p>") + '\0' + "\n" +
                               "<script>getElementById(\"quarnex-experiment\")</script>\n";
    const std::string after = "\n<p>\xff\xfe</p></html>\r\n";
    struct Case {
        std::string experiment;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"foobar", "Zm9vYmFy"},
        // An experiment file's first line and a GB18030 line ("光的折射").
        {"Quarnex Optics Lab V1.0 Velmarin\r\n\xb9\xe2\xb5\xc4\xd5\xdb\xc9\xe4\r\n",
         "UXVhcm5leCBPcHRpY3MgTGFiIFYxLjAgVmVsbWFyaW4NCrnitcTV28nkDQo="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> page =
            PageWithExperiment(before + kElement + after, c.experiment);
        ASSERT_TRUE(page);
        EXPECT_EQ(*page, before + kOpen + c.text + "</script>" + after);
    }
}

TEST(PageWriterTest, TemplateWithoutExactlyOneEmptyElementIsRefused) {
    struct Case {
        const char* what;
        std::string pageTemplate;
    };
    const Case cases[] = {
        {"no element", "<html><body></body></html>"},
        {"two empty elements", "<html>" + kElement + kElement + "</html>"},
        {"an empty and a filled element", kElement + kOpen + "Zm9v</script>"},
        {"a filled element: a page already", "<html>" + kOpen + "Zm9v</script></html>"},
        {"a blank in the element", kOpen + " </script>"},
        {"a line break in the element", kOpen + "\n</script>"},
        {"the attributes in another order",
         R"(<script type="application/x-quarnex-experiment" id="quarnex-experiment"></script>)"},
        {"another type", R"(<script id="quarnex-experiment" type="text/plain"></script>)"},
        {"an unclosed element at the end", "<html>" + kOpen},
        {"an empty template", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PageWithExperiment(c.pageTemplate, "foobar"), std::nullopt);
    }
}

}  // namespace
}  // namespace quarnex

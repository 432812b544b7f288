/*
 * Checks the HTML banner on its own, with no engine fixture. Each document test loads a page, lays
 * it out for a banner size and then looks at one result: the text runs, the link under a point,
 * the pictures still to fetch or the painted pixels. Paint fills the caller's buffer with four
 * bytes per pixel, red, green, blue and alpha, in rows from the top. The decoder for data:
 * addresses is also tested directly.
 */
#include "platform/web/litehtml/DataUri.h"
#include "platform/web/litehtml/LitehtmlDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/services/Base64.h"

namespace {

// Joins the runs with nothing in between. A run can be a single word, as the link test shows, so
// search the result for words rather than phrases.
std::string AllText(const engine::HtmlDocument& document) {
  std::string text;
  for (const auto& run : document.Texts()) text += run.text;
  return text;
}

// A 2 x 2 red PNG, as a data: address.
const std::string kRedPng =
    "data:image/"
    "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==";

TEST(LitehtmlDocument, LaysTextOutInsideTheBannerAndRunsNoScript) {
  engine::LitehtmlDocument document;
  document.Load(
      R"html(<h1 onclick="steal()">Honey</h1><p>Sweet <b>deal</b></p><script>document.write('evil')</script>)html"
      R"html(<noscript>nojs</noscript><style>p{color:red}</style>)html");
  document.Layout(320, 50);
  const std::string text = AllText(document);
  EXPECT_NE(text.find("Honey"), std::string::npos);
  EXPECT_NE(text.find("deal"), std::string::npos);
  EXPECT_EQ(text.find("evil"), std::string::npos) << "a script's text is never shown";
  // This word occurs only in the script's source, so it catches a script that was laid out as text
  // instead of being run.
  EXPECT_EQ(text.find("document"), std::string::npos);
  EXPECT_EQ(text.find("p{color"), std::string::npos);
  for (const auto& run : document.Texts()) {
    EXPECT_GE(run.area.x, 0.0f) << run.text;
    // Half a pixel of slack for rounding at the right edge. Only the width is checked: text may
    // run on below the banner.
    EXPECT_LE(run.area.x + run.area.width, 320.5f) << run.text;
  }
}

TEST(LitehtmlDocument, ATapOpensOnlyWebLinks) {
  engine::LitehtmlDocument document;
  document.Load(R"html(<div style="height:20px"><a href="https://example.com/game">Get it</a></div>)html"
                R"html(<div style="height:20px"><a href="javascript:alert(1)">Bad</a></div>)html");
  document.Layout(320, 50);
  // Finds a word's middle from the layout, so the test does not depend on font sizes. A word that
  // is missing fails the test and gives (0, 0), and the remaining checks still run.
  auto centreOf = [&](const std::string& word) {
    for (const auto& run : document.Texts())
      if (run.text == word) return engine::Vector2{run.area.x + run.area.width / 2, run.area.y + run.area.height / 2};
    ADD_FAILURE() << word << " not laid out";
    return engine::Vector2{};
  };
  EXPECT_EQ(document.LinkAt(centreOf("Get")), std::optional<std::string>("https://example.com/game"));
  // The word is laid out like any other, but its javascript: address is not handed out, just as if
  // there were no link.
  EXPECT_EQ(document.LinkAt(centreOf("Bad")), std::nullopt);
  EXPECT_EQ(document.LinkAt({300, 45}), std::nullopt);
}

TEST(LitehtmlDocument, PaintsDataPicturesAndHandsOutOnlyHttpsOnesToFetch) {
  engine::LitehtmlDocument document;
  document.Load(
      "<img src=\"" + kRedPng +
      "\" width=\"20\" height=\"20\">"
      R"html(<img src="https://cdn.example/a.png"><img src="http://cdn.example/b.png"><img src="file:///etc/x">)html");
  document.Layout(320, 50);
  // The data: picture is already in the page and needs no fetch; the http: and file: ones are left
  // out altogether.
  EXPECT_EQ(document.PendingImages(), std::vector<std::string>{"https://cdn.example/a.png"});
  std::vector<uint8_t> rgba;
  // 640 x 100 is the 320 x 50 layout at scale 2. The 20-unit picture then covers 40 x 40 pixels,
  // and the pixel read below, (10, 10), is well inside it.
  document.Paint(rgba, 640, 100, 2.0f);
  ASSERT_EQ(rgba.size(), 640u * 100u * 4u);
  // The red picture fills the top-left corner, drawn at twice the size.
  const uint8_t* pixel = rgba.data() + (10 * 640 + 10) * 4;
  EXPECT_GT(pixel[0], 200);
  EXPECT_LT(pixel[1], 50);
  EXPECT_EQ(pixel[3], 255);
  // A failed fetch is skipped, and asked for no more.
  document.SetImage("https://cdn.example/a.png", "not a picture");
  EXPECT_TRUE(document.PendingImages().empty());
}

// A JPEG written into the page is drawn as well as a PNG (an 8 x 8 blue square here).
TEST(LitehtmlDocument, PaintsJpegDataPictures) {
  const std::string blueJpeg =
      "data:image/jpeg;base64,/9j/4AAQSkZJRgABAQAAAQABAAD/"
      "2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/"
      "2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/"
      "wAARCAAIAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/"
      "8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdIS"
      "UpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+"
      "Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/"
      "8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHS"
      "ElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5"
      "ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwD896KKK/1TPhz/2Q==";
  engine::LitehtmlDocument document;
  document.Load("<img src=\"" + blueJpeg + "\" width=\"20\" height=\"20\">");
  document.Layout(320, 50);
  std::vector<uint8_t> rgba;
  document.Paint(rgba, 320, 50, 1.0f);
  const uint8_t* pixel = rgba.data() + (10 * 320 + 10) * 4;
  // Loose bounds, because JPEG does not keep colours exactly. Blue is the third byte of the pixel.
  EXPECT_LT(pixel[0], 40);
  EXPECT_GT(pixel[2], 200);
  EXPECT_EQ(pixel[3], 255);
}

// What falls outside the banner is not painted: a tall page is cut at its height.
TEST(LitehtmlDocument, PaintsOnlyTheBannerOverATransparentGround) {
  engine::LitehtmlDocument document;
  document.Load(R"html(<div style="background:#00ff00;height:500px;width:500px"></div>)html");
  document.Layout(100, 20);
  std::vector<uint8_t> rgba;
  document.Paint(rgba, 100, 20, 1.0f);
  EXPECT_EQ(rgba[1], 255);
  EXPECT_EQ(rgba[3], 255);
  // The buffer still holds the green page, so finding only zeros shows that Paint clears what was
  // there before it draws.
  document.Load("<p></p>");
  document.Paint(rgba, 100, 20, 1.0f);
  EXPECT_TRUE(std::all_of(rgba.begin(), rgba.end(), [](uint8_t b) { return b == 0; }));
}

TEST(DataUri, ReadsDataAddressesInBase64AndEscaped) {
  struct Case {
    const char* uri;
    const char* bytes;
  };
  // An escaped address has its %XX decoded while a plus stays a plus, and the scheme may be in
  // capitals. A missing comma, bad base64 or another scheme all give an empty result.
  for (const Case c :
       {Case{"data:image/svg+xml;base64,PHN2Zz4=", "<svg>"},
        Case{"data:image/svg+xml,%3Csvg%3E1+1%3C/svg%3E", "<svg>1+1</svg>"}, Case{"DATA:text/plain,a%20b", "a b"},
        Case{"data:no-comma", ""}, Case{"data:image/png;base64,!!!", ""}, Case{"https://x/y.png", ""}}) {
    EXPECT_EQ(engine::DataUri::Bytes(c.uri), c.bytes) << c.uri;
  }
}

// Pages found by fuzzing that once broke the painting (sizes beyond what an int holds).
TEST(LitehtmlDocument, PaintsPagesWithAbsurdSizes) {
  for (
      const char* page :
      {R"html(<div style="background:#ff0;border:2000000000000000000000px solid #000;overflow:hidden;width:100px">x</div>)html",
       R"html(<ul style="font-size:99999999999px"><li>a</li></ul><p style="margin:-99999999999px">b</p>)html",
       R"html(<div style="width:-5000000000px;height:5000000000px;border-bottom:2147483647px solid red">c</div>)html"}) {
    engine::LitehtmlDocument document;
    document.Load(page);
    document.Layout(320, 50);
    std::vector<uint8_t> rgba;
    document.Paint(rgba, 320, 50, 1.0f);
    // Reaching this line with 320 x 50 x 4 = 64000 bytes is all that is asked; what such a page
    // looks like is left open.
    EXPECT_EQ(rgba.size(), 320u * 50u * 4u) << page;
  }
}

}  // namespace

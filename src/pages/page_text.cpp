#include "pages/page_text.h"

namespace tarn {

const std::string_view kSearchPageStart =
    "<HTML>\r\n"
    "<HEAD>\r\n";

std::string_view charsetLine(bool utf8) {
  static constexpr std::string_view kUtf8 =
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n";
  static constexpr std::string_view kWindows1252 =
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n";
  return utf8 ? kUtf8 : kWindows1252;
}

const std::string_view kSearchPageHead =
    "<TITLE>site search</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY BGCOLOR=\"EFEFEF\" TEXT=\"000040\" LINK=\"0000FF\" VLINK=\"800080\" "
    "BGPROPERTIES=\"FIXED\">\r\n"
    "<CENTER><FONT SIZE=\"4\" COLOR=\"BLUE\"><B>Quorvale 'Site' search</B></FONT>\r\n"
    "<script language=\"javascript\">\r\n"
    "<!--        var key = \"\";  -->\r\n"
    "function makeEntry (){\r\n"
    "this.Name=\"\";\r\n"
    "this.URL = \"\";\r\n"
    "this.Category = \"\";\r\n"
    "return this;\r\n"
    "}\r\n"
    "function makeArray(n) {\r\n"
    "this.length = n;\r\n"
    "for (var k = 1; k <= n; k++) {\r\n"
    "this[k] = \"\";\r\n"
    "}\r\n"
    "return this;\r\n"
    "}               \r\n"
    "function makeLinks(size) {\r\n"
    "this.length = size;\r\n"
    "for (var r=1; r<= size; r++) {\r\n"
    "this[r] = new makeEntry();\r\n"
    "this[r].Name = namesArray[r];\r\n"
    "this[r].URL = urlsArray[r];\r\n"
    "}\r\n"
    "return this;\r\n"
    "}\r\n"
    "var linksize=0 \r\n"
    "datesArray = new makeArray(linksize);\r\n"
    "namesArray = new makeArray(linksize);\r\n"
    "urlsArray = new makeArray(linksize);\r\n"
    "var arraycount=0\r\n";

// The help paragraph, line 80, is one line of exactly 500 bytes before its
// CR LF. "seperate" stays misspelt: the page's text is the program's own,
// byte for byte, and pages that compare with it expect these bytes.
const std::string_view kSearchPageTail =
    "// ---end -------\r\n"
    "function searchLinks(links, keyword){\r\n"
    "document.write(\"<BODY BGCOLOR='#FFFBDB' TEXT='#000040' LINK='#800080' VLINK='blue' "
    "ALINK='green' bgproperties='fixed'>\")\r\n"
    "keyword=keyword.toLowerCase()\r\n"
    "document.write(\"<B>Search results for 'keyword': <font color='green'><strong>\" );\r\n"
    "if (keyword.indexOf(\"\")){\r\n"
    "document.write(\"Help\");}\r\n"
    "else {\r\n"
    "document.write(keyword.toUpperCase());\r\n"
    "}\r\n"
    "document.write(\"</strong></font><br><br>\");\r\n"
    // The search loop and the form.
    "for (var q=1; q<=links.length; q++) {\r\n"
    // A page numbered from a Last APP above 1 holds no entry in the slots
    // below its first number; they are passed over, since reading one
    // would stop the search with an error.
    "if (links[q].URL == null || links[q].Name == null) continue;\r\n"
    // An address that begins with a scheme, or as a path, fragment or query,
    // is linked as it stands; every other one (a host name without its
    // scheme, as link types 3 and 4 write them) gets "http://" in front.
    "var address = links[q].URL;\r\n"
    "if (!/^(https?:\\/\\/|ftp:\\/\\/|mailto:|\\/|\\.\\/|\\.\\.\\/|#|\\?)/i.test(address)) "
    "address = \"http://\" + address;\r\n"
    "if (links[q].URL.toLowerCase().indexOf(keyword) != -1){\r\n"
    // The result links the address made above.
    "document.write(\"<a href='\" + address +\"'>\" + links[q].Name + \"</a><br>\")\r\n"
    "continue;\r\n"
    "}\r\n"
    "if (links[q].Name.toLowerCase().indexOf(keyword) != -1) {\r\n"
    // The result links the address made above.
    "document.write(\"<a href='\" + address +\"'>\" + links[q].Name + \"</a><br>\")\r\n"
    "continue;\r\n"
    "}\r\n"
    "}\r\n"
    "}\r\n"
    "</script>\r\n"
    // Enter in the search field runs the search: the form never sends
    // itself, which would reload the page without a search.
    "<form name=\"form\" onsubmit=\"validate_form(); return false;\">\r\n"
    "<B>Search:<br><input type=\"text\" size=25 \" name=\"search\"><br>\r\n"
    "<input type=\"button\" value=\"Search\" onClick=\"validate_form()\"><input type=\"reset\" "
    "name=\"reset\" value=\"Clear\">\r\n"
    "</B>\r\n"
    "</form>\r\n"
    "<script>\r\n"
    "function validate_form() {\r\n"
    "txt = document.form.search.value;\r\n"
    "jsi = new makeLinks(linksize);\r\n"
    "searchLinks(jsi, txt);\r\n"
    "document.write(\"<hr>\");\r\n"
    "}\r\n"
    "</script>\r\n"
    "<HR WIDTH=50%>\r\n"
    "</CENTER>\r\n"
    "<FONT SIZE=\"5\" ALIGN=\"LEFT\"><B><U>Need Help?</U><FONT SIZE=\"2\">(Select 'Search' "
    "without entering anything to get keywords).<BR>\r\n"
    "Type a magazine's name without a leading 'The': for example, enter Gardener rather than "
    "The Gardener.<BR>\r\n"
    "Just enter in your search request ('case' type flexible). Requests you have made earlier "
    "are offered in the list below the entry field: pick one there to use it again, or type a "
    "new one and press ENTER to add it to that list. After you select 'Search' the results "
    "will be displayed on a seperate sheet, where you then select the 'category' you wish to "
    "examine. Your browser's 'Back' button brings you back to the search entry page, so that "
    "you can then change it, or repeat the 'search'(if required).\r\n"
    "</FONT></B></FONT>\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

}  // namespace tarn

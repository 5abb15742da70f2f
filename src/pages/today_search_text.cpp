/*
 * Holds the fixed text of the search page in pieces, which buildTodaySearchPage joins with the
 * hashes, the title, the links and the script. Several pieces stop inside an open attribute or
 * element that the builder closes, so their order and their ends matter.
 */
#include "pages/today_search_text.h"

namespace tarn {

// Ends inside the open quote of `content`, where the policy follows. The policy stands ahead of
// the style and script because one given in a `meta` governs only what comes after it.
const std::string_view kTodayPageStart = R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content=")";

// What no other directive names falls back to 'none', so images, fonts and requests are refused.
// Double quotes would end the attribute; the last blank parts the hash from the directive's name.
const std::string_view kTodayPolicyStart = "default-src 'none'; script-src ";
// The semicolon ends the script sources; the style sheet's hash follows. It covers the `style`
// element, not `style` attributes.
const std::string_view kTodayPolicyMiddle = "; style-src ";
// These two do not fall back to default-src, so they have to be named.
const std::string_view kTodayPolicyEnd = "; base-uri 'none'; form-action 'none'";

// The classes r, t and u are set by the script's result and line, so a rename must be made in
// both. Rows with content-visibility clip what is painted outside them, so the 3px focus outline
// of .r is drawn inward.
const std::string_view kTodayStyleSheet = R"(
:root{color-scheme:light dark;--bg:#fff;--fg:#1b1b1b;--link:#0b57d0;--dim:#4a4f55;--mark:#fde68a;
--edge:#6b7078}
@media (prefers-color-scheme:dark){:root{--bg:#121212;--fg:#e6e6e6;--link:#8ab4f8;--dim:#b4b8bd;
--mark:#4d3d00;--edge:#9aa0a6}}
*{box-sizing:border-box}
body{margin:0;background:var(--bg);color:var(--fg);font:1rem/1.5 system-ui,sans-serif}
main{max-width:48rem;margin:0 auto;padding:1rem}
h1{font-size:1.5rem;margin:0 0 1rem;overflow-wrap:anywhere}
label{display:block;font-weight:600;margin-bottom:.25rem}
input{width:100%;font:inherit;padding:.5rem .75rem;border:2px solid var(--edge);
border-radius:.375rem;background:var(--bg);color:var(--fg)}
:focus-visible{outline:3px solid var(--link);outline-offset:2px}
.r:focus-visible{outline-offset:-3px}
#status{color:var(--dim);margin:.5rem 0 1rem}
ol{list-style:none;margin:0;padding:0}
li{margin:0 0 .5rem;content-visibility:auto;contain-intrinsic-size:auto 3.5rem}
.r{display:block;padding:.25rem .375rem;border-radius:.25rem;color:var(--fg);text-decoration:none}
a.r .t{color:var(--link);text-decoration:underline}
.t,.u{display:block;overflow-wrap:anywhere}
.u{color:var(--dim);font-size:.875rem}
mark{background:var(--mark);color:inherit}
button{font:inherit;padding:.375rem .75rem;border:2px solid var(--edge);border-radius:.375rem;
background:var(--bg);color:var(--fg);cursor:pointer}
)";

// Closes the builder's h1 and leaves the template open for the link lines. The script looks up the
// ids q, status, results, more and links as it starts, so they must stand before it and keep their
// names.
const std::string_view kTodayPageBody = R"(</h1>
<noscript><p>This search needs JavaScript, which this browser does not run here.</p></noscript>
<div role="search">
<label for="q">Words to find in the links</label>
<input id="q" type="search" autocomplete="off" spellcheck="false">
</div>
<p id="status" role="status"></p>
<ol id="results"></ol>
<button id="more" type="button" hidden>Show more</button>
</main>
<template id="links">
)";

}  // namespace tarn

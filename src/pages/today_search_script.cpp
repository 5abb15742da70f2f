/*
 * Holds the search page's script as one constant, which buildTodaySearchPage hashes for the page's
 * policy and then writes between the script tags. On load the script reads the template into
 * parallel arrays, where index i is the same link throughout, and builds its lookup tables from
 * them. From then on control runs from an event through search, which parses the query and sorts
 * the links found by place, to rank, showMore, result and line. These share `words`, `last`,
 * `ranked` and `shown`, so search must set them before showMore reads them.
 */
#include "pages/today_search_script.h"

namespace tarn {

// The literal is raw so that escapes such as \p{M}, '\x01' and \0 reach JavaScript as written; in
// an ordinary literal \0 would become a zero byte and end the view there. The text must not hold a
// closing parenthesis followed at once by a double quote, which would end the literal, nor a
// closing script tag, which would end the element. The line break after the opening parenthesis is
// part of the text and so of its hash. The header has to be included, since its extern gives this
// const a name that other files can link to.
const std::string_view kTodayScript = R"(
'use strict';
(() => {
const shownAtOnce = 50;
const byId = (id) => document.getElementById(id);
const field = byId('q'), status = byId('status'), list = byId('results'), more = byId('more');
const links = byId('links');
const texts = [], addresses = [], linked = [];
for (let item = links.content.firstElementChild; item; item = item.nextElementSibling) {
  const href = item.getAttribute('href');
  texts.push(item.textContent);
  addresses.push(href ?? item.title);
  linked.push(href !== null);
}
links.remove();
const count = texts.length;
const fold = (s) => s.normalize('NFD').toLowerCase().replace(/\p{M}+/gu, '');
const spaced = (s) => s.replace(/[^\p{L}\p{N}\n]+/gu, ' ');
// The texts folded, and folded with each run of other characters than
// letters and digits as one blank and a blank at either end, so that a
// word's start and a whole word are found by includes.
const foldedTexts = fold(texts.join('\n'));
const inText = foldedTexts.split('\n');
const spacedTexts = spaced(foldedTexts);
const inWords = (' ' + spacedTexts.replaceAll('\n', ' \n ') + ' ').split('\n');
// The first character of each word, which tells most links without a word
// that begins with a character at one look.
const initials = spacedTexts.replace(/([^\n ])[^\n ]*| +/g, '$1').split('\n');
// The links that hold each word as a whole word of their text.
const wordLinks = new Map();
for (let i = 0; i < count; i++) {
  for (const w of inWords[i].split(' ')) {
    if (!w) continue;
    let holding = wordLinks.get(w);
    if (!holding) wordLinks.set(w, (holding = []));
    if (holding[holding.length - 1] !== i) holding.push(i);
  }
}
const inAddress = fold(addresses.join('\n')).split('\n');
// The same for every link in one string, each link's words, a control
// character and its address, with where each link begins and where its
// address does: one look for a word there passes over the links without it.
const starts = new Int32Array(count + 1), addressAt = new Int32Array(count), parts = [];
for (let i = 0, length = 0; i < count; i++) {
  starts[i] = length;
  addressAt[i] = length + inWords[i].length;
  parts.push(inWords[i] + '\x01' + inAddress[i] + '\n');
  length += inWords[i].length + inAddress[i].length + 2;
  starts[i + 1] = length;
}
const all = parts.join('');
parts.length = 0;
// For each letter and digit, where it stands in each link, as placeOf
// tells a word of one character: what a search of its first letter reads.
const charPlaces = new Map();
const placesOf = (c) => {
  let places = charPlaces.get(c);
  if (!places) charPlaces.set(c, (places = new Uint8Array(count)));
  return places;
};
for (let i = 0; i < count; i++) {
  const text = inWords[i], address = inAddress[i];
  for (let k = 1; k < text.length; k++) {
    const c = text.charCodeAt(k);
    if (c === 32) continue;
    const places = placesOf(c), place = text.charCodeAt(k - 1) === 32 ? 1 : 2;
    if (places[i] === 0 || places[i] > place) places[i] = place;
  }
  for (let k = 0; k < address.length; k++) {
    const c = address.charCodeAt(k);
    if (c < 128 && !(c >= 48 && c <= 57) && !(c >= 97 && c <= 122)) continue;
    const places = placesOf(c);
    if (places[i] === 0) places[i] = 3;
  }
}
const number = (n) => n.toLocaleString('en-US');
const linkCount = (n) => number(n) + (n === 1 ? ' link' : ' links');

const parse = (query) => fold(query).split(/\s+/).filter((w) => w).map((w) => {
  const bare = spaced(w).trim();
  return { w, bare, start: ' ' + bare, whole: ' ' + bare + ' ', plain: bare === w, initial: w[0] };
});
// Whether a word of link i's text begins with the plain word `word`.
const startsIn = (i, word) => initials[i].includes(word.initial) &&
  (word.w.length === 1 || inWords[i].includes(word.start));
// Where a word stands in link i: 1 at the start of a word of the text
// (perhaps the whole word), 2 inside a word, 3 in the address only, 4
// nowhere.
const placeOf = (i, word) => {
  const spacedText = inWords[i];
  if (word.plain) {
    const at = spacedText.indexOf(word.w);
    if (at >= 0) return spacedText.charCodeAt(at - 1) === 32 || startsIn(i, word) ? 1 : 2;
  } else if (inText[i].includes(word.w)) {
    return word.bare && spacedText.includes(word.start) ? 1 : 2;
  }
  return inAddress[i].includes(word.w) ? 3 : 4;
};
const isWhole = (i) => {
  for (const word of words) if (!inWords[i].includes(word.whole)) return false;
  return true;
};
// The links whose text holds each plain word of the search as a whole word.
function wholeLinks() {
  let holding = wordLinks.get(words[0].w) ?? [];
  for (const word of words.slice(1)) {
    const other = wordLinks.get(word.w) ?? [], both = [];
    for (let a = 0, b = 0; a < holding.length && b < other.length;) {
      if (holding[a] < other[b]) a++;
      else if (holding[a] > other[b]) b++;
      else both.push(holding[a++]);
    }
    holding = both;
  }
  return holding;
}

// The links found, in the template's order, in two buffers that take
// turns, so that a search that extends the last one reads the last one's
// while it writes its own; and the links found by place.
const foundIn = [new Int32Array(count), new Int32Array(count)];
const byPlace = [null, new Int32Array(count), new Int32Array(count), new Int32Array(count)];
const rest = new Int32Array(count);
let words = [], last = { key: '', found: null, n: 0 }, ranked = new Int32Array(0), shown = 0;
function search(query) {
  words = parse(query);
  const key = words.map((word) => word.w).join(' ');
  list.replaceChildren();
  shown = 0;
  if (!words.length) {
    last = { key: '', found: null, n: 0 };
    ranked = new Int32Array(0);
    more.hidden = true;
    status.textContent = linkCount(count) + ' to search';
    return;
  }
  // A search that extends the last one reads the last one's links when
  // they are few, and otherwise looks for its first word in the one string.
  const from = last.found && last.key && key.startsWith(last.key) &&
    last.n < count / 8 ? last.found : null;
  const found = from === foundIn[0] ? foundIn[1] : foundIn[0];
  const [, starts1, inside, address] = byPlace;
  let n = 0, n1 = 0, n2 = 0, n3 = 0;
  const first = words[0], others = words.slice(1);
  if (!from && words.length === 1 && first.plain && first.w.length === 1) {
    const places = charPlaces.get(first.w.charCodeAt(0)) ?? new Uint8Array(count);
    for (let i = 0; i < count; i++) {
      const place = places[i];
      if (place === 0) continue;
      found[n++] = i;
      if (place === 1) starts1[n1++] = i;
      else if (place === 2) inside[n2++] = i;
      else address[n3++] = i;
    }
  } else if (!from && first.plain) {
    for (let at = all.indexOf(first.w), i = 0; at >= 0; at = all.indexOf(first.w, starts[i + 1])) {
      while (starts[i + 1] <= at) i++;
      let place = at >= addressAt[i] ? 3 :
        all.charCodeAt(at - 1) === 32 || startsIn(i, first) ? 1 : 2;
      if (others.length) {
        for (const word of others) place = Math.max(place, placeOf(i, word));
        if (place === 4) continue;
      }
      found[n++] = i;
      if (place === 1) starts1[n1++] = i;
      else if (place === 2) inside[n2++] = i;
      else address[n3++] = i;
    }
  } else {
    const total = from ? last.n : count;
    for (let j = 0; j < total; j++) {
      const i = from ? from[j] : j;
      let place = 1;
      for (const word of words) {
        place = Math.max(place, placeOf(i, word));
        if (place === 4) break;
      }
      if (place === 4) continue;
      found[n++] = i;
      if (place === 1) starts1[n1++] = i;
      else if (place === 2) inside[n2++] = i;
      else address[n3++] = i;
    }
  }
  const counts = [0, n1, n2, n3];
  last = { key, found, n };
  ranked = rank(counts, n);
  status.textContent = n ? linkCount(n) : 'No links';
  showMore();
}

// The links found in order: those of place 1 whose words are all whole
// words, the rest of place 1, then places 2 and 3.
function rank(counts, n) {
  const out = new Int32Array(n), starts = byPlace[1];
  let k = 0;
  if (words.every((word) => word.plain)) {
    const whole = wholeLinks();
    out.set(whole);
    k = whole.length;
    for (let j = 0, w = 0; j < counts[1]; j++) {
      const i = starts[j];
      while (w < whole.length && whole[w] < i) w++;
      if (whole[w] !== i) out[k++] = i;
    }
  } else {
    let r = 0;
    for (let j = 0; j < counts[1]; j++) {
      const i = starts[j];
      if (isWhole(i)) out[k++] = i;
      else rest[r++] = i;
    }
    out.set(rest.subarray(0, r), k);
    k += r;
  }
  out.set(byPlace[2].subarray(0, counts[2]), k);
  out.set(byPlace[3].subarray(0, counts[3]), k + counts[2]);
  return out;
}

function showMore() {
  const end = Math.min(shown + shownAtOnce, ranked.length);
  const part = document.createDocumentFragment();
  for (; shown < end; shown++) part.append(result(ranked[shown]));
  list.append(part);
  const left = ranked.length - shown;
  more.hidden = left === 0;
  more.textContent = `Show ${number(Math.min(left, shownAtOnce))} more of ${number(left)}`;
}

function result(i) {
  const item = document.createElement('li');
  const chosen = document.createElement(linked[i] ? 'a' : 'span');
  chosen.className = 'r';
  if (linked[i]) chosen.href = addresses[i];
  else chosen.tabIndex = -1;
  chosen.append(line('t', texts[i] || addresses[i]));
  if (texts[i] && addresses[i]) chosen.append(line('u', addresses[i]));
  item.append(chosen);
  return item;
}

// A span of `text` with each word found in it marked.
function line(kind, text) {
  const span = document.createElement('span');
  span.className = kind;
  let folded = '';
  const starts = [], ends = [];
  if (/^[\0-\x7f]*$/.test(text)) {
    folded = text.toLowerCase();
    for (let at = 0; at < text.length; at++) {
      starts.push(at);
      ends.push(at + 1);
    }
  } else for (let at = 0; at < text.length;) {
    const character = String.fromCodePoint(text.codePointAt(at));
    const next = at + character.length;
    const f = fold(character);
    for (let k = 0; k < f.length; k++) {
      starts.push(at);
      ends.push(next);
    }
    folded += f;
    at = next;
  }
  const marks = [];
  for (const { w } of words)
    for (let k = folded.indexOf(w); k >= 0; k = folded.indexOf(w, k + w.length))
      marks.push([starts[k], ends[k + w.length - 1]]);
  marks.sort((a, b) => a[0] - b[0]);
  let at = 0;
  for (const [from, to] of marks) {
    if (to <= at) continue;
    const begin = Math.max(from, at);
    if (begin > at) span.append(text.slice(at, begin));
    const mark = document.createElement('mark');
    mark.textContent = text.slice(begin, to);
    span.append(mark);
    at = to;
  }
  span.append(text.slice(at));
  return span;
}

const queryOf = () => {
  const m = /^#q=(.*)$/s.exec(location.hash);
  if (!m) return '';
  try {
    return decodeURIComponent(m[1].replaceAll('+', ' '));
  } catch {
    return m[1];
  }
};
const addressOf = (query) =>
  location.href.split('#')[0] + (query ? '#q=' + encodeURIComponent(query) : '');
let addNext = true, pause = 0;
function typed() {
  search(field.value);
  const address = addressOf(field.value.trim());
  if (address !== location.href) {
    if (addNext) history.pushState(null, '', address);
    else history.replaceState(null, '', address);
    addNext = false;
  }
  clearTimeout(pause);
  pause = setTimeout(() => { addNext = true; }, 1000);
}
function restore() {
  const query = queryOf();
  if (query !== field.value.trim()) {
    field.value = query;
    search(query);
  }
  addNext = true;
}

const results = () => [...list.querySelectorAll('.r')];
field.addEventListener('input', typed);
more.addEventListener('click', showMore);
addEventListener('popstate', restore);
addEventListener('hashchange', restore);
document.addEventListener('keydown', (e) => {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const focused = document.activeElement, shownNow = results(), at = shownNow.indexOf(focused);
  if (e.key === '/' && focused !== field) {
    e.preventDefault();
    field.focus();
    field.select();
  } else if (e.key === 'ArrowDown' && (at >= 0 || focused === field)) {
    e.preventDefault();
    if (at + 1 < shownNow.length) shownNow[at + 1].focus();
  } else if (e.key === 'ArrowUp' && at >= 0) {
    e.preventDefault();
    (at > 0 ? shownNow[at - 1] : field).focus();
  } else if (e.key === 'Escape') {
    e.preventDefault();
    if (field.value) {
      field.value = '';
      typed();
    }
    field.focus();
  } else if (e.key === 'Enter' && focused === field) {
    e.preventDefault();
    clearTimeout(pause);
    addNext = true;
    if (shownNow.length && shownNow[0].href) shownNow[0].click();
  }
});

field.value = queryOf();
search(field.value);
field.focus();
})();
)";

}  // namespace tarn

#include "pages/today_search_script.h"

namespace tarn {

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
const inWords = (' ' + spaced(foldedTexts).replaceAll('\n', ' \n ') + ' ').split('\n');
const inAddress = fold(addresses.join('\n')).split('\n');
const number = (n) => n.toLocaleString('en-US');
const links1 = (n) => number(n) + (n === 1 ? ' link' : ' links');

const parse = (query) => fold(query).split(/\s+/).filter((w) => w).map((w) => {
  const bare = spaced(w).trim();
  return { w, bare, start: ' ' + bare, whole: ' ' + bare + ' ', plain: bare === w };
});
// 0 a whole word of the text, 1 a word's start, 2 inside a word, 3 in the
// address only, 4 nowhere.
const rankOf = (i, word) => {
  if (word.plain || inText[i].includes(word.w)) {
    const words = inWords[i];
    if (word.bare && words.includes(word.start)) return words.includes(word.whole) ? 0 : 1;
    if (!word.plain || words.includes(word.bare)) return 2;
  }
  return inAddress[i].includes(word.w) ? 3 : 4;
};

let last = { key: '', found: null }, words = [], ranked = [], shown = 0;
function search(query) {
  words = parse(query);
  const key = words.map((word) => word.w).join(' ');
  list.replaceChildren();
  shown = 0;
  if (!words.length) {
    last = { key: '', found: null };
    ranked = [];
    more.hidden = true;
    status.textContent = links1(count) + ' to search';
    return;
  }
  const groups = [[], [], [], []], found = [];
  const scan = (i) => {
    let rank = 0;
    for (const word of words) {
      const r = rankOf(i, word);
      if (r > rank) {
        if (r === 4) return;
        rank = r;
      }
    }
    found.push(i);
    groups[rank].push(i);
  };
  if (last.found && last.key && key.startsWith(last.key)) for (const i of last.found) scan(i);
  else for (let i = 0; i < count; i++) scan(i);
  last = { key, found };
  ranked = groups[0].concat(groups[1], groups[2], groups[3]);
  status.textContent = ranked.length ? links1(ranked.length) : 'No links';
  showMore();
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
  for (let at = 0; at < text.length;) {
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
  const focused = document.activeElement, all = results(), at = all.indexOf(focused);
  if (e.key === '/' && focused !== field) {
    e.preventDefault();
    field.focus();
    field.select();
  } else if (e.key === 'ArrowDown' && (at >= 0 || focused === field)) {
    e.preventDefault();
    if (at + 1 < all.length) all[at + 1].focus();
  } else if (e.key === 'ArrowUp' && at >= 0) {
    e.preventDefault();
    (at > 0 ? all[at - 1] : field).focus();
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
    if (all.length && all[0].href) all[0].click();
  }
});

field.value = queryOf();
search(field.value);
field.focus();
})();
)";

}  // namespace tarn

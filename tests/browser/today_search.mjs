// Holds the TODAY search page to what a visitor does with it in headless
// Chromium, opened from file:// and over HTTP on the loopback: the words
// found (case, accents and character references not counting), the order
// of the results, one result for each address, the keyboard, the query in
// the fragment and Back; a tarnapp.htl full of payloads that opens no
// dialog, sends no request and raises no error; no sideways scrolling from
// 320 px on; fifty results at a time; and axe-core's WCAG 2 A and AA rules
// at 360 and 1,280 px, light and dark, as opened and after a search.
// Usage: node today_search.mjs TARN_BINARY ARTIFACT_FOLDER
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

const [tarn, artifacts] = process.argv.slice(2);

let chromium, axeSource;
try {
  ({ chromium } = await import('playwright-core'));
  const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
  axeSource = fs.readFileSync(axePath, 'utf8');
} catch {
  throw new Error('playwright-core or axe-core is not installed: run scripts/install-deps test');
}

const linkLine = ([address, text]) => `<A HREF="${address}">${text}</A><BR>\r\n`;

const folders = [];
// A folder whose tarnapp.htl holds `lines`, built into tarn.htm in the
// TODAY style with 'Site Search' YES and the options `more`.
function built(lines, extra = {}, more = []) {
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'tarn-today-'));
  folders.push(made);
  fs.writeFileSync(path.join(made, 'tarnapp.htl'), lines);
  for (const [name, text] of Object.entries(extra)) {
    fs.mkdirSync(path.dirname(path.join(made, name)), { recursive: true });
    fs.writeFileSync(path.join(made, name), text);
  }
  const options = ['--style=today', '--site-search', ...more, '--build', '--replace'];
  const result = spawnSync(tarn, options, { cwd: made, input: '' });
  assert.equal(result.status, 0, `${result.stdout}${result.stderr}`);
  return made;
}

// The links of the search checks, as link lines and one classic entry.
const links = [
  ['http://git.example/rebase', 'Rebase a branch'],
  ['http://git.example/why', 'Why <b>rebase</b>'],
  ['http://git.example/rebasing', 'Rebased onto main'],
  ['http://git.example/auto', 'Interactive autorebase'],
  ['http://git.example/rebase-history', 'History rewriting'],
  ['http://git.example/merge', 'Merge strategies'],
  ['http://git.example/branch', 'Branching'],
  ['http://git.example/branch', 'Branches'],
  ['http://food.example/cafe', 'Menu: Caf&eacute; Cr&egrave;me'],
  ['http://food.example/menu', 'Cafe tables'],
  ['http://docs.example/user', 'User&#8217;s guide'],
  ['http://docs.example/box', 'Box&lt;T&gt; and Rc&lt;T&gt;'],
  ['mailto:docs&#64;python&#46;org', 'Write to docs&#64;python&#46;org'],
  ['tel:+441234567', 'Call the club'],
  ['file:///etc/passwd', 'Local secrets'],
  ['notes/local.html', 'Local notes'],
  ['maps/local.html', 'Local maps'],
];
const searchLines = links.map(linkLine).join('') +
  'urlsArray[1]="http://entry.example/page"\r\nnamesArray[1]="Entry page"\r\n';
const searchPages = {
  'notes/local.html': '<title>notes</title>',
  'maps/local.html': '<title>maps</title>',
};

fs.mkdirSync(artifacts, { recursive: true });
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const chromiumPath =
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const browser = await chromium.launch({ executablePath: chromiumPath, args });

// A tab that fails the check on any dialog, page error or error message.
async function open(url, { width = 1280, colorScheme = 'light' } = {}) {
  const context = await browser.newContext({ viewport: { width, height: 800 }, colorScheme });
  const tab = await context.newPage();
  tab.problems = [];
  tab.on('dialog', (dialog) => {
    tab.problems.push(`dialog ${dialog.message()}`);
    dialog.dismiss();
  });
  tab.on('pageerror', (error) => tab.problems.push(`page error ${error.message}`));
  tab.on('console', (m) => { if (m.type() === 'error') tab.problems.push(`console ${m.text()}`); });
  await tab.goto(url);
  await tab.waitForFunction(() => document.getElementById('status').textContent !== '');
  return tab;
}
async function close(tab) {
  assert.deepEqual(tab.problems, []);
  await tab.context().close();
}
// What the page lists now: each result's text, address and link.
const listed = (tab) => tab.$$eval('#results .r', (all) => all.map((r) => ({
  text: r.querySelector('.t').textContent,
  address: r.querySelector('.u')?.textContent ?? '',
  href: r.href ?? null,
  marked: [...r.querySelectorAll('.t mark')].map((m) => m.textContent),
})));
const status = (tab) => tab.textContent('#status');
async function search(tab, query) {
  await tab.fill('#q', query);
  return listed(tab);
}
const texts = (results) => results.map((r) => r.text);

async function checkSearching(base) {
  const tab = await open(base);
  assert.equal(await status(tab), '17 links to search');
  assert.equal(await tab.evaluate(() => document.activeElement.id), 'q');
  assert.equal(await tab.title(), await tab.textContent('h1'));

  // Whole words, then a word's start, then inside a word, then the address.
  const rebase = await search(tab, 'rebase');
  assert.deepEqual(texts(rebase), ['Rebase a branch', 'Why rebase', 'Rebased onto main',
    'Interactive autorebase', 'History rewriting']);
  assert.equal(await status(tab), '5 links');
  assert.deepEqual(rebase.map((r) => r.marked),
    [['Rebase'], ['rebase'], ['Rebase'], ['rebase'], []]);
  assert.equal(rebase[0].address, 'http://git.example/rebase');
  assert.equal(rebase[0].href, 'http://git.example/rebase');

  // Every word must occur, in the text or the address.
  assert.deepEqual(texts(await search(tab, 'REBASE  Branch')), ['Rebase a branch']);
  assert.deepEqual(texts(await search(tab, 'history rebase')), ['History rewriting']);
  assert.deepEqual(texts(await search(tab, 'rebase nowhere')), []);
  assert.equal(await status(tab), 'No links');

  // One result for each address, its texts joined.
  assert.deepEqual(texts(await search(tab, 'branch')),
    ['Rebase a branch', 'Branches · Branching']);
  assert.equal(await status(tab), '2 links');

  // Case and accents do not count; references are the characters they stand for.
  const accents = [
    ['café', ['Cafe tables', 'Menu: Café Crème']],
    ['CAFE creme', ['Menu: Café Crème']],
    ['crème', ['Menu: Café Crème']],
    ['user’s', ['User’s guide']],
    ['Box<T>', ['Box<T> and Rc<T>']],
    ['docs@python.org', ['Write to docs@python.org']],
    ['entry', ['Entry page']],
  ];
  for (const [query, expected] of accents) {
    const found = await search(tab, query);
    assert.deepEqual(texts(found), expected, query);
  }
  assert.equal(await status(tab), '1 link');

  // Other schemes are shown as text, with their address; relative ones
  // are resolved against the page.
  const [call] = await search(tab, 'call club');
  assert.deepEqual(call, { text: 'Call the club', address: 'tel:+441234567', href: null,
    marked: ['Call', 'club'] });
  assert.equal((await search(tab, 'secrets'))[0].href, null);
  assert.equal((await search(tab, 'notes'))[0].href, new URL('notes/local.html', base).href);
  assert.equal((await search(tab, 'write docs'))[0].href, 'mailto:docs@python.org');

  // The keyboard: Down and Up through the results, '/' back to the field,
  // Escape empties it, Enter opens the chosen result or the first.
  await search(tab, 'local');
  const focused = () => tab.evaluate(() => document.activeElement.textContent);
  const firstResult = await tab.$('#results .r');
  const unfocused = await firstResult.screenshot();
  await tab.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'Local mapsmaps/local.html');
  assert.notDeepEqual(await firstResult.screenshot(), unfocused, 'the focus is seen');
  await tab.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'Local notesnotes/local.html');
  await tab.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'Local secretsfile:///etc/passwd');
  await tab.keyboard.press('ArrowUp');
  await tab.keyboard.press('ArrowUp');
  await tab.keyboard.press('ArrowUp');
  assert.equal(await tab.evaluate(() => document.activeElement.id), 'q');
  await tab.keyboard.press('ArrowDown');
  await tab.keyboard.press('/');
  assert.equal(await tab.evaluate(() => document.activeElement.id), 'q');
  assert.equal(await tab.inputValue('#q'), 'local');
  await tab.keyboard.press('Escape');
  assert.equal(await tab.inputValue('#q'), '');
  assert.equal(await status(tab), '17 links to search');
  assert.deepEqual(await listed(tab), []);
  await tab.keyboard.type('local');
  await tab.keyboard.press('ArrowDown');
  await tab.keyboard.press('ArrowDown');
  await Promise.all([tab.waitForURL(new URL('notes/local.html', base).href),
    tab.keyboard.press('Enter')]);
  await tab.goBack();
  await tab.waitForFunction(() => document.getElementById('q').value === 'local');
  await tab.focus('#q');
  await Promise.all([tab.waitForURL(new URL('maps/local.html', base).href),
    tab.keyboard.press('Enter')]);
  await close(tab);

  // The query stands in the fragment: opened with one, the page searches
  // it; typing replaces the history entry, a pause or Enter lets the next
  // change add one, and Back brings the search before it back.
  const shared = await open(base + '#q=caf%C3%A9%20creme');
  assert.equal(await shared.inputValue('#q'), 'café creme');
  assert.deepEqual(texts(await listed(shared)), ['Menu: Café Crème']);
  await close(shared);

  const history = await open(base);
  const fragment = () => history.evaluate(() => location.hash);
  await history.keyboard.type('rebase');
  assert.equal(await fragment(), '#q=rebase');
  await history.waitForTimeout(1300);
  await history.keyboard.type(' zz');
  assert.equal(await fragment(), '#q=rebase%20zz');
  await history.keyboard.press('Enter');
  await history.keyboard.type('z');
  assert.equal(await fragment(), '#q=rebase%20zzz');
  await history.goBack();
  await history.waitForFunction(() => document.getElementById('q').value === 'rebase zz');
  assert.equal(await status(history), 'No links');
  await history.goBack();
  await history.waitForFunction(() => document.getElementById('q').value === 'rebase');
  assert.equal(texts(await listed(history)).length, 5);
  await history.goBack();
  await history.waitForFunction(() => document.getElementById('q').value === '');
  assert.equal(await status(history), '17 links to search');
  await history.goForward();
  await history.waitForFunction(() => document.getElementById('q').value === 'rebase');
  await history.evaluate(() => { location.hash = '#q=merge'; });
  await history.waitForFunction(() => document.getElementById('q').value === 'merge');
  assert.deepEqual(texts(await listed(history)), ['Merge strategies']);
  await close(history);
}

// Serves `folder` on the loopback until `done` settles.
async function served(folder, done) {
  const server = http.createServer((request, response) => {
    // The browser's own question for a site's icon, which no page asks.
    if (request.url === '/favicon.ico') {
      response.writeHead(204).end();
      return;
    }
    const name = path.join(folder, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!name.startsWith(folder) || !fs.existsSync(name) || fs.statSync(name).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': 'text/html' }).end(fs.readFileSync(name));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    await done(`http://127.0.0.1:${server.address().port}/tarn.htm`);
  } finally {
    server.close();
  }
}

// Texts and addresses that would run script, load something, or end the
// template early if any of their markup reached the page.
const payloads = [
  ['http://p.example/1', 'One <script>alert(1)</script>'],
  ['http://p.example/2', 'Two <img src=http://evil.example/2.gif onerror=alert(2)>'],
  ['http://p.example/3', 'Three </template><script>alert(3)</script><img src=x onerror=alert(3)>'],
  ['http://p.example/4',
    'Four <svg onload=alert(4)><use href="http://evil.example/s.svg#a"/></svg>'],
  ['http://p.example/5', 'Five <iframe src="http://evil.example/5"></iframe>' +
    '<object data="http://evil.example/5o"></object>'],
  ['http://p.example/6', 'Six <link rel=stylesheet href="http://evil.example/6.css">' +
    '<style>@import "http://evil.example/6b.css";</style>'],
  ['http://p.example/7', 'Seven <meta http-equiv="refresh" content="0;url=http://evil.example/7">' +
    '<base href="http://evil.example/">'],
  ['http://p.example/8', 'Eight &lt;script&gt;alert(8)&lt;/script&gt; ' +
    '&lt;/template&gt;&lt;img src=x onerror=alert(8)&gt;'],
  ['http://p.example/9"><img src=x onerror=alert(9)>', 'Nine'],
  ['http://p.example/10\'onmouseover=\'alert(10)', 'Ten'],
  ['javascript:alert(11)', 'Eleven'],
  [' JaVa&#x09;ScRiPt:alert(12)', 'Twelve'],
  ['data:text/html,<script>alert(13)</script>', 'Thirteen'],
  ['vbscript:msgbox(14)', 'Fourteen'],
  ['http://p.example/15', '<a href="javascript:alert(15)">Fifteen</a> ' +
    '<form action="http://evil.example/15"><button>go</button></form>'],
  ['http://p.example/16',
    'Sixteen <div style="background:url(http://evil.example/16.png)">x</div>'],
  ['http://p.example/17', 'Seventeen <noscript><img src=http://evil.example/17></noscript> ' +
    '<!-- <script>alert(17)</script> -->'],
  ['http://p.example/18', 'Eighteen {{constructor.constructor(\'alert(18)\')()}} ${alert(18)}'],
];

async function checkPolicy(folder) {
  const page = path.join(folder, 'tarn.htm');
  const tab = await open(pathToFileURL(page).href);
  const requests = [];
  tab.on('request', (request) => requests.push(request.url()));
  assert.equal(await status(tab), `${payloads.length} links to search`);
  for (const query of ['', 'alert', 'script', 'evil', 'template', 'e']) {
    await search(tab, query);
    while (await tab.isVisible('#more')) await tab.click('#more');
    for (const r of await tab.$$('#results .r')) await r.hover();
  }
  const found = await search(tab, 'e');
  assert.ok(found.length >= 10);
  for (const r of found)
    assert.ok(r.href === null || /^https?:/.test(r.href), `${r.text} links ${r.href}`);
  // The results are the page's own elements only.
  const tags = await tab.evaluate(() => [...new Set([...document.querySelectorAll('*')]
    .map((e) => e.localName))].sort());
  assert.deepEqual(tags, ['a', 'body', 'button', 'div', 'h1', 'head', 'html', 'input', 'label',
    'li', 'main', 'mark', 'meta', 'noscript', 'ol', 'p', 'script', 'span', 'style', 'title']);
  assert.equal(await tab.evaluate(() => document.scripts.length), 1);
  assert.deepEqual(requests, []);
  await close(tab);
}

// No sideways scrolling on a narrow screen, however long a text or address.
async function checkWidths(folder) {
  for (const width of [320, 360, 1280]) {
    const tab = await open(pathToFileURL(path.join(folder, 'tarn.htm')).href, { width });
    await search(tab, 'long');
    const wide = await tab.evaluate(() => document.documentElement.scrollWidth -
      document.documentElement.clientWidth);
    assert.equal(wide, 0, `${width} px`);
    await close(tab);
  }
}

// Fifty results at a time, the rest a button away.
async function checkMore(folder) {
  const tab = await open(pathToFileURL(path.join(folder, 'tarn.htm')).href);
  assert.equal((await search(tab, 'walk')).length, 50);
  assert.equal(await status(tab), '120 links');
  assert.equal(await tab.textContent('#more'), 'Show 50 more of 70');
  await tab.click('#more');
  assert.equal((await listed(tab)).length, 100);
  assert.equal(await tab.textContent('#more'), 'Show 20 more of 20');
  await tab.click('#more');
  assert.deepEqual(texts(await listed(tab)).slice(-2), ['Walk 98', 'Walk 99']);
  assert.equal(await tab.isVisible('#more'), false);
  await close(tab);
}

async function checkAccessibility(url) {
  for (const width of [360, 1280]) {
    for (const colorScheme of ['light', 'dark']) {
      const tab = await open(url, { width, colorScheme });
      await tab.evaluate(axeSource);
      for (const query of ['', 'rebase', 'a']) {
        await search(tab, query);
        const { violations } = await tab.evaluate(() =>
          axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa'] } }));
        const found = violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
        assert.deepEqual(found, [], `${width} px, ${colorScheme}, "${query}"`);
      }
      await tab.screenshot({ path: path.join(artifacts, `today-search-${width}-${colorScheme}.png`),
        fullPage: true });
      await close(tab);
    }
  }
}

try {
  const searchFolder = built(searchLines, searchPages);
  const searchUrl = pathToFileURL(path.join(searchFolder, 'tarn.htm')).href;
  const searchPage = fs.readFileSync(path.join(searchFolder, 'tarn.htm'), 'utf8');
  assert.equal(searchPage.match(/<h1>(.*)<\/h1>/)[1], `Search ${path.basename(searchFolder)}`);
  const titled = built(linkLine(links[0]), {}, ['--title=Club & <links>']);
  const titledPage = fs.readFileSync(path.join(titled, 'tarn.htm'), 'utf8');
  assert.match(titledPage, /<title>Club &amp; &lt;links><\/title>/);
  assert.match(titledPage, /<h1>Club &amp; &lt;links><\/h1>/);
  await checkSearching(searchUrl);
  await served(searchFolder, checkSearching);
  await checkAccessibility(searchUrl);
  await checkPolicy(built(payloads.map(linkLine).join('')));
  await checkMore(built(Array.from({ length: 120 },
    (_, n) => linkLine([`http://w.example/${n}`, `Walk ${n}`])).join('')));
  const long = 'x'.repeat(300);
  await checkWidths(built(linkLine([`http://long.example/${long}`, `Long ${long}`]) +
    linkLine(['http://long.example/b', `Long words ${'word '.repeat(80)}`])));
} finally {
  await browser.close();
  for (const made of folders) fs.rmSync(made, { recursive: true, force: true });
}
console.log('browser check: the TODAY search page from file:// and HTTP, its history, ' +
  `${payloads.length} payloads, widths and axe-core passed`);

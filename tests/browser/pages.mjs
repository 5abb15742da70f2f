// Builds site search pages and two link list pages with the real program,
// then opens them in headless Chromium: the search lists exactly the
// matching links with the right addresses and texts, runs no script that
// came from a collected page and raises no error; the lists hold every link
// in sorted order. Link type 5 is held to the browser on the pages of
// today's forms in tests/html/pages: its link lines hold the links the
// browser finds there, and its search page links each where the page does.
// Usage: node pages.mjs TARN_BINARY SAMPLE_FOLDER ARTIFACT_FOLDER
import { spawnSync } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

const [tarn, samples, artifacts] = process.argv.slice(2);

// Type 4 keeps https links once the extraction counts https as a web
// address; until then it passes them over. Set this to true when it does:
// the type-4 search page must then link the https entry as it stands.
const TYPE4_KEEPS_HTTPS = true;

// Without the browser tools the check fails; scripts/install-deps test installs them.
function missing(what) {
  throw new Error(`${what} is not installed: run scripts/install-deps test`);
}
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  missing('playwright-core');
}
const F1 = '\x1bOP', F3 = '\x1bOR', F8 = '\x1b[19~', F9 = '\x1b[20~', F10 = '\x1b[21~';
const HOME = '\x1b[H', PGUP = '\x1b[5~', ENTER = '\r';

function run(folder, keys, { status = 0, args = [] } = {}) {
  const result = spawnSync(tarn, args, { cwd: folder, input: keys });
  assert.equal(result.status, status, `tarn ended with ${result.status}:\n${result.stdout}${result.stderr}`);
  return result.stdout.toString();
}

const folders = [];
function folder(pages = {}) {
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'tarn-browser-'));
  folders.push(made);
  for (const page of ['index.htm', 'links.htm', 'news.htm'])
    fs.copyFileSync(path.join(samples, page), path.join(made, page));
  for (const [name, text] of Object.entries(pages)) fs.writeFileSync(path.join(made, name), text);
  return made;
}

// An entry as the search page should list it: `url` and `name` as the page
// stores them (what the search looks through), `href` as the result links
// it, `text` as the result shows it.
const entry = (url, text, href = `http://${url}`, name = text) => ({ url, name, text, href });
const tagged = (url, name, text) => entry(url, text, undefined, name);

// The links the sample pages hold in the default link type (http, no Link
// Exchange), as the site search keeps them: address without its scheme, and
// the link text with its first word capitalised.
const collected = [
  entry('www.brackenfold-walks.example/routes.htm', 'Walking ROUTES'),
  entry('www.brackenfold-walks.example/diary.htm', 'Club diary'),
  entry('weather.example/fells', 'Fell weather'),
  entry('maps.example/lakes', 'Ordnance maps of the lakes'),
  entry('www.youth-hostels.example/', 'Youth Hostels'),
  entry('boots.example/repairs', 'Boot repairs'),
  entry('trains.example/timetable', 'Rail timetable'),
  entry('www.mountain-rescue.example/', 'Mountain rescue'),
  entry('buses.example/', '!!'),
  entry('www.tarn-hows.example/', 'Tarn Hows'),
  entry('coast-path.example/north', 'Coast path'),
];

// Links that try to break or take over the search page. Collected with the
// default options (type 4, URL WORD NO).
const hostilePage = `<html><body>
<a href="http://x.example/'><img src=x onerror=alert(1)>">Club diary</a>
<a href="http://y.example/</script><script>alert(2)</script>">Youth club</a>
<a href="http://b.example/dir\\">Back\\</a>
<a href="http://d.example/<!--<script>alert(8)//">Dale walk</a>
<a href="http://s.example/</SCRIPT >">Screes</a>
<a href="http://q.example/?a=1&amp;b='2'">Quarry &amp; &lt;script&gt;alert(14)&lt;/script&gt;</a>
</body></html>
`;
// The same with URL WORD YES, where the texts keep their tags.
const taggedPage = `<html><body>
<a href="http://z.example/">Zed </script><script>alert(3)</script> end</a>
<a href="http://c.example/">Tagged <img src="javascript:alert(4)"> <b onmouseover="alert(5)">bold</b> <img src="pic.gif" onerror="alert(6)"></a>
<a href="http://e.example/">Eagle <img src=e.gif alt="x'onerror=alert(9)//"></a>
<a href="http://f.example/">Fell <font color='red</a>
<a href="http://g.example/">Ghyll <span style="background:url(javascript:alert(7))">walk</span></a>
<a href="http://h.example/">Howe <img name="write" src="h.gif"><b href="javascript:alert(11)">top</b></a>
<a href="http://i.example/">Inn <iframe srcdoc="<script>alert(12)</script>"></iframe><svg onload=alert(16)></svg></a>
<a href="http://j.example/">Jaws <img src="jav&#x61;script:alert(13)"><font color=red onmouseover=alert(17)>red</font></a>
<a href="http://k.example/">Knott <<x>img src=q onerror=alert(18)></a>
<a href="http://n.example/"><img src="javascript:alert(21)"></a>
</body></html>
`;
// Addresses that are no web addresses, collected with type 1 (everything):
// the two that run script are dropped.
const schemesPage = `<html><body>
<a href="javascript:alert(15)">Jay link</a>
<a href="vbscript:msgbox(20)">Vee link</a>
<a href="/x'onmouseover='alert(19)">Quote rooted</a>
</body></html>
`;
const hostile = [
  entry('x.example/%27><img src=x onerror=alert(1)>', 'Club diary'),
  entry('y.example/</script><script>alert(2)</script>', 'Youth club'),
  entry('b.example/dir\\', 'Back\\'),
  entry('d.example/<!--<script>alert(8)//', 'Dale walk'),
  entry('s.example/</SCRIPT >', 'Screes'),
  entry('q.example/?a=1&amp;b=%272%27', 'Quarry & <script>alert(14)</script>',
    'http://q.example/?a=1&b=%272%27', 'Quarry &amp; &lt;script&gt;alert(14)&lt;/script&gt;'),
  entry('z.example/', 'Zed alert(3) end'),
  tagged('c.example/', "Tagged  <b >bold</b> <img src='pic.gif' >", 'Tagged  bold '),
  tagged('e.example/', "Eagle <img src=e.gif alt='x'>", 'Eagle '),
  entry('f.example/', 'Fell '),
  tagged('g.example/', 'Ghyll <span >walk</span>', 'Ghyll walk'),
  tagged('h.example/', "Howe <img  src='h.gif'><b >top</b>", 'Howe top'),
  entry('i.example/', 'Inn '),
  tagged('j.example/', 'Jaws <font color=red >red</font>', 'Jaws red'),
  tagged('k.example/', 'Knott &lt;img src=q onerror=alert(18)>', 'Knott <img src=q onerror=alert(18)>'),
  entry('n.example/', '!!'),
  entry('/x%27onmouseover=%27alert(19)', 'Quote rooted', '/x%27onmouseover=%27alert(19)'),
];

// Every kind of address, collected with type 1 (as the page writes them)
// and type 4 (web addresses, stored without their scheme).
const kindsPage1 = `<html><body>
<a href="https://secure.example/a">Secure page</a>
<a href="http://plain.example/b">Plain page</a>
<a href="HTTPS://CAPS.example/">Caps page</a>
<a href="mailto:club@walks.example">Mail the club</a>
<a href="ftp://files.example/maps.zip">Map files</a>
<a href="/rooted.htm">Rooted page</a>
<a href="./here.htm">Here page</a>
<a href="../up.htm">Up page</a>
<a href="#top">Top of page</a>
<a href="?q=walks">Query page</a>
<a href="faq.html">Faq page</a>
</body></html>
`;
const kindsPage4 = `<html><body>
<a href="http://four.example/walks">Four walks</a>
<a href="HTTP://FOUR.example/CAPS">Four caps</a>
<a href="https://four-secure.example/">Four secure</a>
<a href="mailto:club@walks.example">Four mail</a>
</body></html>
`;
const asStands = (url, text) => entry(url, text, url);
const kinds = [
  asStands('https://secure.example/a', 'Secure page'),
  asStands('http://plain.example/b', 'Plain page'),
  asStands('HTTPS://CAPS.example/', 'Caps page'),
  asStands('mailto:club@walks.example', 'Mail the club'),
  asStands('ftp://files.example/maps.zip', 'Map files'),
  asStands('/rooted.htm', 'Rooted page'),
  asStands('./here.htm', 'Here page'),
  asStands('../up.htm', 'Up page'),
  asStands('#top', 'Top of page'),
  asStands('?q=walks', 'Query page'),
  entry('faq.html', 'Faq page'),  // a bare name cannot be told from a host name
  entry('four.example/walks', 'Four walks'),
  entry('FOUR.example/CAPS', 'Four caps'),
  ...(TYPE4_KEEPS_HTTPS ? [asStands('https://four-secure.example/', 'Four secure')] : []),
];

// Link type 5's pages: written like those of today's sites, one in a folder
// with a base.
const everyPages = fileURLToPath(new URL('../html/pages/', import.meta.url));
const everyPageNames = ['bookmarks.html', 'docs-index.html', 'minified.html', 'team.html',
  'guide/chapter-2.html'];

function everyFolder() {
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'tarn-browser-every-'));
  folders.push(made);
  fs.mkdirSync(path.join(made, 'guide'));
  for (const name of everyPageNames)
    fs.copyFileSync(path.join(everyPages, name), path.join(made, name));
  return made;
}

const collapsed = (text) => text.replace(/[ \t\n\f\r]+/g, ' ').trim();

// The links of the page open in `tab` as the browser has them: each HTML
// `a` element with an href, its attribute, where it points and its text with
// blanks collapsed. The text is taken as the link lines write it: a `br` is
// a blank (textContent has nothing for it), and the content of script and
// style is no text (textContent has it).
function browserLinks(tab) {
  return tab.evaluate(() => [...document.getElementsByTagName('a')]
    .filter((a) => a.namespaceURI === 'http://www.w3.org/1999/xhtml' && a.hasAttribute('href'))
    .map((a) => {
      const copy = a.cloneNode(true);
      for (const br of copy.querySelectorAll('br')) br.replaceWith(' ');
      for (const element of copy.querySelectorAll('script, style')) element.remove();
      return { attribute: a.getAttribute('href'), href: a.href, text: copy.textContent };
    })).then((links) => links.map((link) => ({ ...link, text: collapsed(link.text) })));
}

// The address as type 5 takes it from the attribute: blanks and control
// characters trimmed from both ends, control characters inside dropped.
const cleaned = (attribute) => attribute.replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, '')
  .replace(/[\x00-\x1f]/g, '');
const schemeOf = (address) => (/^([a-z][a-z0-9+.-]*):/i.exec(address) ?? [])[1]?.toLowerCase();
// The links type 5 drops: an empty address, a tracker one, a script or data.
const dropped = (address) => address === '' || /^tracker/i.test(address) ||
  ['javascript', 'vbscript', 'data'].includes(schemeOf(address));

// The page's links less the dropped ones, against the link lines that type
// 5 appended for it (URL WORD NO), opened as HTML in the current folder,
// where the append file stands: the same links in the same order, each
// with the page's text and pointing where the page's link points. The
// address as written must be the page's where it stands as written: an
// absolute one, and a rooted one on a page without a base; a relative one
// gets the page's folder or its base in front, and is held to where it
// points.
async function checkEveryLinkLines(browser, folder, name, linesFile) {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(path.join(folder, name)).href);
  const hasBase = await tab.evaluate(() => document.querySelector('base[href]') !== null);
  const wanted = (await browserLinks(tab)).filter((link) => !dropped(cleaned(link.attribute)));
  await tab.goto(pathToFileURL(linesFile).href);
  const written = await browserLinks(tab);
  await tab.close();
  assert.equal(written.length, wanted.length, `${name}: the links, less the dropped ones`);
  wanted.forEach((link, i) => {
    const line = written[i];
    const what = `${name}: link ${i + 1}, ${link.attribute}`;
    assert.equal(line.text, link.text, `${what}: its text`);
    assert.equal(line.href, link.href, `${what}: where it points`);
    const address = cleaned(link.attribute);
    if (schemeOf(address) || (!hasBase && address.startsWith('/')))
      assert.equal(line.attribute, address, `${what}: the address as written`);
  });
  return wanted.map((link, i) => ({ ...link, page: name, written: written[i].attribute }));
}

// Results and links, paired by their text (the builds capitalise its first
// word) and compared by where they point.
const byText = ([href, text]) => `${text.toLowerCase()}\n${href}`;

// The link list page built from type 5's link lines holds every link of the
// pages, each pointing where the page's own link points, "!!" for an empty
// text.
async function checkEveryList(browser, page, links) {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(page).href);
  const found = await tab.$$eval('a', (as) => as.map((a) => [a.href, a.textContent]));
  await tab.screenshot({ path: path.join(artifacts, 'link-list-every-link.png'), fullPage: true });
  await tab.close();
  const wanted = links.map(({ href, text }) => [href, text === '' ? '!!' : text]);
  assert.deepEqual(found.map(byText).sort(), wanted.map(byText).sort(), 'the link list of type 5');
}

// The search page built from type 5's entries of every page lists, for an
// empty search, each link the page can link (no scheme, or http, https,
// ftp, mailto), and each result points where the page's own link points.
// Results are paired with the links by their text, whose first word the
// build capitalises and whose double quotes are apostrophes.
async function checkEverySearch(browser, page, links) {
  const tab = await browser.newPage();
  const trouble = [];
  tab.on('dialog', (dialog) => { trouble.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });
  tab.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
  await tab.goto(pathToFileURL(page).href);
  await tab.click('input[value=Search]');
  await tab.waitForLoadState();
  const found = await tab.$$eval('a', (as) => as.map((a) => [a.href, a.textContent]));
  await tab.screenshot({ path: path.join(artifacts, 'site-search-every-link.png'), fullPage: true });
  await tab.close();
  assert.deepEqual(trouble, [], `${page}: the empty search`);
  const wanted = links
    .filter(({ written }) => [undefined, 'http', 'https', 'ftp', 'mailto'].includes(schemeOf(written)))
    .map(({ href, text }) => [href, text === '' ? '!!' : text.replaceAll('"', "'")]);
  assert.deepEqual(found.map(byText).sort(), wanted.map(byText).sort(), 'the search page of type 5');
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  return missing('chromium');
}

// Whatever of a collected page could still act in the results: handlers,
// script-bearing elements, images from other schemes.
function actingMarkup() {
  const found = [];
  for (const el of document.querySelectorAll('*')) {
    for (const a of el.attributes) if (/^on/i.test(a.name)) found.push(`${el.localName} ${a.name}`);
    if (/^(script|iframe|svg|math|object|embed|style|frame|base|meta|link)$/.test(el.localName))
      found.push(el.localName);
  }
  for (const img of document.images)
    if (!/^(https?|file):/.test(img.src)) found.push(`img ${img.src}`);
  return found;
}

// Searches `page` for each word, pressing the Search button or Enter, and
// checks the results against `entries`: the same links, addresses and
// texts, nothing that acts, no dialog, no page error.
async function checkSearch(browser, page, entries, words, { enter = false, shots = {} } = {}) {
  const tab = await browser.newPage();
  const trouble = [];
  tab.on('dialog', (dialog) => { trouble.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });
  tab.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
  await tab.route((url) => url.protocol !== 'file:', (route) => route.fulfill({ body: 'followed' }));
  for (const word of words) {
    await tab.goto('file://' + page);
    await tab.fill('input[name=search]', word);
    if (enter) await tab.press('input[name=search]', 'Enter');
    else await tab.click('input[value=Search]');
    await tab.waitForLoadState();
    await tab.waitForFunction(() => [...document.images].every((img) => img.complete));
    // The empty search lists every entry: the pointer goes over each of them.
    for (const element of word === '' ? await tab.$$('a, img, b, font, span') : []) {
      await element.hover({ force: true, timeout: 1000 }).catch(() => { /* nothing to hover */ });
    }
    assert.deepEqual(trouble, [], `${page}: search for "${word}"`);
    assert.deepEqual(await tab.evaluate(actingMarkup), [], `${page}: search for "${word}"`);
    const found = await tab.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
    const wanted = entries
      .filter(({ url, name }) => (url + '\n' + name).toLowerCase().includes(word.toLowerCase()))
      .map(({ href, text }) => [href, text]);
    assert.deepEqual(found.slice().sort(), wanted.slice().sort(), `${page}: search for "${word}"`);
    assert.ok(!tab.url().includes('?'), `${page}: the search for "${word}" sent the form`);
    assert.doesNotMatch(await tab.innerText('body'), /undefined/, `${page}: an empty slot listed`);
    if (shots[word]) await tab.screenshot({ path: path.join(artifacts, shots[word]), fullPage: true });
  }
  await tab.goto('file://' + page);
  if (shots.page) await tab.screenshot({ path: path.join(artifacts, shots.page) });
  await tab.close();
}

// Follows the result link of `text` from a search for `word`.
async function followResult(browser, page, word, text) {
  const tab = await browser.newPage();
  await tab.route((url) => url.protocol !== 'file:', (route) => route.fulfill({ body: 'followed' }));
  await tab.goto('file://' + page);
  await tab.fill('input[name=search]', word);
  await tab.press('input[name=search]', 'Enter');
  const link = tab.getByText(text, { exact: true });
  const href = await link.getAttribute('href');
  await link.click();
  await tab.waitForURL(href);
  assert.equal(await tab.textContent('body'), 'followed');
  await tab.close();
}

async function checkList(browser, page, name, expectedTexts) {
  const tab = await browser.newPage();
  await tab.route((url) => url.protocol === 'http:', (route) => route.fulfill({ body: 'followed' }));
  await tab.goto('file://' + page);
  const links = await tab.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
  assert.deepEqual(links.map(([, text]) => text), expectedTexts, `${name}: the links in sorted order`);
  for (const [href] of links) assert.match(href, /^http:\/\//);
  await tab.screenshot({ path: path.join(artifacts, `${name}.png`) });
  await tab.click('a >> nth=1');
  await tab.waitForURL(links[1][0]);
  await tab.close();
}

fs.mkdirSync(artifacts, { recursive: true });

const search = folder();
run(search, F3 + HOME + 'index.htm' + ENTER);
run(search, 'links.htm' + ENTER);
run(search, 'news.htm' + ENTER);
run(search, HOME + F10);

// The same entries numbered from 11: slots 1 to 10 are empty.
const fromEleven = folder();
fs.copyFileSync(path.join(search, 'tarnapp.htl'), path.join(fromEleven, 'tarnapp.htl'));
fs.copyFileSync(path.join(search, 'tarn.cfg'), path.join(fromEleven, 'tarn.cfg'));
run(fromEleven, HOME + PGUP + F10);
assert.match(fs.readFileSync(path.join(fromEleven, 'tarn.htm'), 'latin1'), /\r\nurlsArray\[11\]=.*linksize = 21\r\n/s);

const attacked = folder({ 'hostile.htm': hostilePage, 'tagged.htm': taggedPage, 'schemes.htm': schemesPage });
run(attacked, F3 + HOME + 'hostile.htm' + ENTER);
run(attacked, F1 + 'tagged.htm' + ENTER);
run(attacked, F9 + F9 + F9 + 'schemes.htm' + ENTER);
run(attacked, F10);

const linkKinds = folder({ 'kinds1.htm': kindsPage1, 'kinds4.htm': kindsPage4 });
run(linkKinds, F3 + HOME + F9 + F9 + F9 + 'kinds1.htm' + ENTER);
run(linkKinds, F9 + F9 + F9 + 'kinds4.htm' + ENTER);
run(linkKinds, F10);

const listTexts = ['!!', 'Boot repairs', 'Club diary', 'Fell weather', 'Mountain rescue',
  'Ordnance maps of the lakes', 'Rail timetable', 'Walking ROUTES', 'Youth Hostels'];
const list = folder();
run(list, 'index.htm' + ENTER);
run(list, 'links.htm' + ENTER);
run(list, F10);
const compressed = folder();
fs.copyFileSync(path.join(list, 'tarnapp.htl'), path.join(compressed, 'tarnapp.htl'));
run(compressed, F8 + F10);
assert.ok(!fs.readFileSync(path.join(compressed, 'tarn.htm')).includes('\n'));

// Type 5 in one folder, so that every file built there points alike: the
// link lines of each page, appended one page at a time; the search page
// from the entries of every page, through the main screen (F9 from type 4
// to 5, F3 for 'Site Search', then F10); and a link list of the link lines
// of the pages but the docs index, whose "[1]" the link list build refuses
// as the mark of site-search entries.
const every = everyFolder();
const fresh = () => ['tarnapp.htl', 'tarn.cfg'].forEach((name) => fs.rmSync(path.join(every, name), { force: true }));
const appendLines = (name) =>
  run(every, '', { args: ['--type=every', '--link-list', '--append', '--no-inner-tags', name] });
const everyLinesFiles = everyPageNames.map((name, i) => {
  fresh();
  appendLines(name);
  const file = path.join(every, `lines-${i}.html`);
  fs.renameSync(path.join(every, 'tarnapp.htl'), file);
  return file;
});
fresh();
everyPageNames.forEach((name, i) => run(every, (i === 0 ? F9 + F3 : '') + name + ENTER));
run(every, F10);
const everySearch = path.join(every, 'search.htm');
fs.renameSync(path.join(every, 'tarn.htm'), everySearch);
fresh();
// Every page, docs-index.html too, whose link texts hold square brackets.
const everyListed = everyPageNames;
everyListed.forEach(appendLines);
run(every, F10);
const everyList = path.join(every, 'list.htm');
fs.renameSync(path.join(every, 'tarn.htm'), everyList);

const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: chromiumPath(), args });
const sampleWords = ['walk', 'RAIL', 'path', 'example', 'Hows', 'nothing-like-this'];
try {
  const tarnHtm = (made) => path.join(made, 'tarn.htm');
  await checkSearch(browser, tarnHtm(search), collected, sampleWords,
    { shots: { walk: 'site-search-results.png', page: 'site-search.png' } });
  await checkSearch(browser, tarnHtm(search), collected, ['walk', ''], { enter: true });
  await checkSearch(browser, tarnHtm(fromEleven), collected, [...sampleWords, ''],
    { enter: true, shots: { '': 'site-search-from-11.png' } });
  await checkSearch(browser, tarnHtm(attacked), hostile,
    ['', 'club', 'script', 'alert', 'img', 'example', 'walk', 'back\\', 'bold', "'", '<'],
    { shots: { '': 'site-search-hostile.png' } });
  await checkSearch(browser, tarnHtm(linkKinds), kinds, ['', 'secure', 'page', 'four', 'walks'],
    { enter: true, shots: { '': 'site-search-link-kinds.png' } });
  await followResult(browser, tarnHtm(linkKinds), 'secure', 'Secure page');
  await followResult(browser, tarnHtm(linkKinds), 'four', 'Four walks');
  await checkList(browser, tarnHtm(list), 'link-list', listTexts);
  await checkList(browser, tarnHtm(compressed), 'link-list-compressed', listTexts);

  const everyLinks = [];
  for (const [i, name] of everyPageNames.entries())
    everyLinks.push(...await checkEveryLinkLines(browser, every, name, everyLinesFiles[i]));
  await checkEverySearch(browser, everySearch, everyLinks);
  await checkEveryList(browser, everyList,
    everyLinks.filter(({ page }) => everyListed.includes(page)));
} finally {
  await browser.close();
  for (const made of folders) fs.rmSync(made, { recursive: true, force: true });
}
console.log('browser check: 7 pages and the 5 pages of link type 5 passed');

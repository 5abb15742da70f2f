// Holds the built pages to what a browser makes of them when a collected
// page tries to run script through an address, or is written in another
// character set than UTF-8.
//
// Disguised script addresses: collected with each link type, 0 to 5, as
// link lines and as site-search entries, then built; every link of the
// link list and every result of the search page is clicked. No dialog may
// open and no frame may go to a javascript:, vbscript: or data: address.
//
// Character sets: pages in Shift_JIS, Big5, windows-1252 without a meta,
// UTF-16 of both byte orders with and without a byte order mark, and
// pages whose meta names their set, collected with type 5 into one search
// page: it shows their texts as they read in the pages, and its search
// finds them. A Shift_JIS page collected with a classic type gives a page
// that declares windows-1252, whose script stays whole.
// Usage: node hostile_links.mjs TARN_BINARY ARTIFACT_FOLDER
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

const [tarn, artifacts] = process.argv.slice(2);

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  throw new Error('playwright-core is not installed: run scripts/install-deps test');
}

function run(folder, args, status = 0) {
  const result = spawnSync(tarn, args, { cwd: folder, input: '' });
  assert.equal(result.status, status, `tarn ${args.join(' ')} ended with ${result.status}:\n` +
    `${result.stdout}${result.stderr}`);
  return result.stdout.toString();
}

const folders = [];
function folder(pages) {
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'tarn-hostile-'));
  folders.push(made);
  for (const [name, bytes] of Object.entries(pages)) fs.writeFileSync(path.join(made, name), bytes);
  return made;
}

// `text` in the character set `set`, as the system's iconv writes it.
const encoded = (text, set) => execFileSync('iconv', ['-f', 'UTF-8', '-t', set], { input: text });

// Addresses that run script, however a page writes them. Each one's script
// would open a dialog; the base64 one is <script>alert(9)</script>.
const disguised = [
  'javascript:alert(1)',
  'JaVaScRiPt:alert(2)',
  '&#x6A;avascript:alert(3)',
  '&#106;avascript&#58;alert(4)',
  'java&#x09;script:alert(5)',
  'javascript&colon;alert(6)',
  '&Tab;javascript:alert(7)',
  'jav&#x0A;ascript:alert(8)',
  'data:text/html;base64,PHNjcmlwdD5hbGVydCg5KTwvc2NyaXB0Pg==',
  'data&colon;text/html,<script>alert(10)<\/script>',
  'vbscript&#58;msgbox(11)',
  '   javascript:alert(12)',
  '\x01\x02\x1f javascript:alert(13)',
  '&#0000106avascript:alert(14)',
  'j&#x61vascript:alert(15)',
  '&#x6A&#x61vascript&#x3A;alert(16)',
  '&NewLine;&#32;javascript:alert(17)',
];

// One page per link type: the disguised links, each followed by an
// ordinary one that the type keeps. Types 3 and 4 take an address behind
// its "http://", which counts as an address of its own.
function disguisedPage(type) {
  const ordinary = type === 0 ? 'mailto:club@walks.example' : 'http://walks.example/';
  const lines = disguised.map((address, i) => {
    const written = type === 3 || type === 4 ? `http://${address}` : address;
    return `<p><a href="${written}">Bad ${i + 1}</a> <a href="${ordinary}">Good ${i + 1}</a></p>`;
  });
  // Type 5 also meets a base that would make every relative address a
  // script, which a browser passes over.
  const base = type === 5 ? '<base href="&#x6A;avascript:alert(18)//">\r\n' : '';
  return `<html><head>\r\n${base}</head><body>\r\n${lines.join('\r\n')}\r\n` +
    '<p><a href="walks.htm">Relative walk</a></p>\r\n</body></html>\r\n';
}

// Records in `trouble` every dialog and page error of `tab`.
function watch(tab, trouble) {
  tab.on('dialog', (dialog) => {
    trouble.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  tab.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
}

// Bytes that only a kept script address could bring into a file.
const scriptMark = /alert|msgbox|base64|text\/html/;

// Opens `page`; `act` makes the tab show its links. Then clicks each link
// in a tab of its own: no dialog opens and nothing goes to a script address.
async function clickEveryLink(browser, page, act, what) {
  const open = async () => {
    const tab = await browser.newPage();
    const trouble = [];
    watch(tab, trouble);
    tab.on('framenavigated', (frame) => {
      if (/^(javascript|vbscript|data):/i.test(frame.url())) trouble.push(`went to ${frame.url()}`);
    });
    await tab.route((url) => url.protocol !== 'file:',
      (route) => route.fulfill({ body: 'followed' }));
    await tab.goto(pathToFileURL(page).href);
    await act(tab);
    return { tab, trouble };
  };
  const { tab, trouble } = await open();
  const hrefs = await tab.$$eval('a', (as) => as.map((a) => a.href));
  await tab.close();
  assert.ok(hrefs.length > 0, `${what}: no link to click`);
  for (const href of hrefs)
    assert.doesNotMatch(href, /^(javascript|vbscript|data):/i, `${what}: a script address`);
  assert.deepEqual(trouble, [], what);
  // One link of each address is clicked; the others go where it goes.
  for (let i = 0; i < hrefs.length; ++i) {
    if (hrefs.indexOf(hrefs[i]) !== i) continue;
    const clicked = await open();
    await clicked.tab.click(`a >> nth=${i}`);
    await clicked.tab.waitForLoadState();
    await clicked.tab.close();
    assert.deepEqual(clicked.trouble, [], `${what}: link ${i + 1}, ${hrefs[i]}`);
  }
  return hrefs;
}

const emptySearch = async (tab) => {
  await tab.click('input[value=Search]');
  await tab.waitForLoadState();
};

// A text in the character sets of the pages, and the words searched for.
const japanese = 'サービス案内';
const latin = 'Crème brûlée café';
const sets = [
  { name: 'shift-jis.htm', text: `${japanese} 表`, word: '表',
    bytes: (html) => encoded(html, 'CP932'), meta: '<meta charset="Shift_JIS">' },
  { name: 'big5.htm', text: '網站 功能', word: '功',
    bytes: (html) => encoded(html, 'BIG5'), meta: '<meta charset="big5">' },
  { name: 'latin.htm', text: latin, word: 'brûlée', bytes: (html) => encoded(html, 'CP1252') },
  { name: 'utf16le-mark.htm', text: 'Grüße aus 東京', word: 'grüße',
    bytes: (html) => Buffer.concat([Buffer.from([0xff, 0xfe]), encoded(html, 'UTF-16LE')]) },
  { name: 'utf16be-mark.htm', text: 'Ελληνικά κείμενα', word: 'κείμενα',
    bytes: (html) => Buffer.concat([Buffer.from([0xfe, 0xff]), encoded(html, 'UTF-16BE')]) },
  { name: 'utf16le.htm', text: 'Ünïcödé ohne Marke', word: 'ünïcödé',
    bytes: (html) => encoded(html, 'UTF-16LE') },
  { name: 'utf16be.htm', text: '한국어 텍스트', word: '텍스트',
    bytes: (html) => encoded(html, 'UTF-16BE') },
  { name: 'koi8.htm', text: 'Привет мир', word: 'мир', bytes: (html) => encoded(html, 'KOI8-R'),
    meta: '<meta http-equiv="Content-Type" content="text/html; charset=koi8-r">' },
  { name: 'latin2.htm', text: 'Zażółć gęślą jaźń', word: 'gęślą',
    bytes: (html) => encoded(html, 'ISO-8859-2'), meta: '<meta charset="iso-8859-2">' },
  { name: 'utf8.htm', text: 'Café 日本', word: 'café', bytes: (html) => Buffer.from(html) },
];
for (const set of sets) {
  const head = `<head>${set.meta ?? ''}<title>x</title></head>`;
  const address = `http://sets.example/${set.name}`;
  set.page = set.bytes(`<html>${head}<body>\r\n<p><a href="${address}">${set.text}</a></p>\r\n` +
    '<p><a href="http://sets.example/plain">Plain link</a></p>\r\n</body></html>\r\n');
  set.address = address;
}

// What the empty search of `page` lists: each result's address and text.
async function results(browser, page, word) {
  const tab = await browser.newPage();
  const trouble = [];
  watch(tab, trouble);
  await tab.goto(pathToFileURL(page).href);
  await tab.fill('input[name=search]', word);
  await tab.click('input[value=Search]');
  await tab.waitForLoadState();
  const found = await tab.$$eval('a',
    (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
  await tab.close();
  assert.deepEqual(trouble, [], `${page}: search for "${word}"`);
  return found;
}

fs.mkdirSync(artifacts, { recursive: true });
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const chromiumPath =
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']);
const browser = await chromium.launch({ executablePath: chromiumPath.toString().trim(), args });
try {
  // Disguised addresses, each type in both kinds: the files first, then the
  // built pages in the browser.
  for (let type = 0; type <= 5; ++type) {
    for (const kind of ['--link-list', '--site-search']) {
      const what = `type ${type} ${kind}`;
      const made = folder({ 'page.htm': disguisedPage(type) });
      const options = ['--fresh', `--type=${type}`, kind];
      const written = (name) => fs.readFileSync(path.join(made, name), 'latin1');
      run(made, [...options, '--append', 'page.htm', '--build', '--replace']);
      assert.doesNotMatch(written('tarnapp.htl'), scriptMark, what);
      run(made, [...options, '--direct', 'page.htm']);
      assert.doesNotMatch(written('page.htl'), scriptMark, what);
      const hrefs = await clickEveryLink(browser, path.join(made, 'tarn.htm'),
        kind === '--site-search' ? emptySearch : async () => {}, what);
      // Every ordinary link is there, and so is the relative one of the
      // base that was passed over (type 5) or of the kinds that keep it.
      assert.ok(hrefs.length >= disguised.length, `${what}: the ordinary links`);
    }
  }

  // Type 5 reads each page in its character set: the search page, in
  // UTF-8, shows the texts and finds them.
  const collected = folder(Object.fromEntries(sets.map((set) => [set.name, set.page])));
  const lines = run(collected, ['--fresh', '--type=every', '--site-search', '--append',
    ...sets.map((set) => set.name), '--build', '--replace']);
  assert.doesNotMatch(lines, /windows-1252/, 'every set was converted');
  const searchPage = path.join(collected, 'tarn.htm');
  assert.match(fs.readFileSync(searchPage, 'latin1'), /charset=utf-8/);
  const all = await results(browser, searchPage, '');
  for (const set of sets) {
    assert.ok(all.some(([href, text]) => href === set.address && text === set.text),
      `${set.name}: "${set.text}" among ${JSON.stringify(all)}`);
    const found = await results(browser, searchPage, set.word);
    assert.ok(found.some(([href]) => href === set.address), `${set.name}: search for ${set.word}`);
  }
  const shot = await browser.newPage();
  await shot.goto(pathToFileURL(searchPage).href);
  await emptySearch(shot);
  await shot.screenshot({ path: path.join(artifacts, 'site-search-character-sets.png'),
    fullPage: true });
  await shot.close();

  // A page in a set the system cannot convert is read as windows-1252, and
  // its line says so.
  const unknown = folder({ 'kr.htm': Buffer.from(
    '<meta charset="iso-2022-kr"><a href="http://kr.example/">Caf\xe9</a>\r\n', 'latin1') });
  assert.match(run(unknown, ['--type=every', '--site-search', '--append', 'kr.htm']),
    /^kr\.htm: 1 site-search entry \(1 to 1\), read as windows-1252, appended to tarnapp\.htl\n$/);

  // The classic types copy a Shift_JIS page's bytes: the search page says
  // windows-1252, in which no byte takes the backslash after it, so texts
  // that end in 表 (95h 5Ch) and a hand-written entry keep the script whole.
  const sjis = folder({
    'sjis.htm': encoded('<html><body>\r\n<a href="http://jp.example/a">案内 表</a>\r\n' +
      '<a href="http://jp.example/b">成功</a>\r\n</body></html>\r\n', 'CP932'),
  });
  run(sjis, ['--fresh', '--type=4', '--site-search', '--append', 'sjis.htm']);
  fs.appendFileSync(path.join(sjis, 'tarnapp.htl'), Buffer.concat([
    Buffer.from('urlsArray[9]="jp.example/c"\r\nnamesArray[9]="x'), Buffer.from([0x95]),
    Buffer.from('";alert(19);//"\r\n')]));
  run(sjis, ['--build', '--replace']);
  const sjisPage = path.join(sjis, 'tarn.htm');
  assert.match(fs.readFileSync(sjisPage, 'latin1'), /charset=windows-1252/);
  const sjisResults = await results(browser, sjisPage, '');
  assert.deepEqual(sjisResults.map(([href]) => href).sort(),
    ['http://jp.example/a', 'http://jp.example/b', 'http://jp.example/c']);
  assert.equal((await results(browser, sjisPage, 'example/b')).length, 1);
} finally {
  await browser.close();
  for (const made of folders) fs.rmSync(made, { recursive: true, force: true });
}
console.log('browser check: disguised script addresses in 6 types and both kinds, ' +
  `${sets.length} character sets and the classic Shift_JIS page passed`);

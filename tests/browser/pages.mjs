// Builds a site search page and two link list pages with the real program from
// the sample pages, then opens them in headless Chromium: the search lists
// exactly the matching links, the lists hold every link in sorted order.
// Usage: node pages.mjs TARN_BINARY SAMPLE_FOLDER ARTIFACT_FOLDER
import { spawnSync } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';

const [tarn, samples, artifacts] = process.argv.slice(2);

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
const F3 = '\x1bOR', F8 = '\x1b[19~', F10 = '\x1b[21~', HOME = '\x1b[H', ENTER = '\r';

function run(folder, keys) {
  const result = spawnSync(tarn, [], { cwd: folder, input: keys });
  assert.equal(result.status, 0, `tarn ended with ${result.status}:\n${result.stdout}`);
  return result.stdout.toString();
}

function sampleFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarn-browser-'));
  for (const page of ['index.htm', 'links.htm', 'news.htm'])
    fs.copyFileSync(path.join(samples, page), path.join(folder, page));
  return folder;
}

// The links the sample pages hold in the default link type (http, no Link
// Exchange), as the site search keeps them: address without its scheme, and
// the link text with its first word capitalised.
const collected = [
  ['www.brackenfold-walks.example/routes.htm', 'Walking ROUTES'],
  ['www.brackenfold-walks.example/diary.htm', 'Club diary'],
  ['weather.example/fells', 'Fell weather'],
  ['maps.example/lakes', 'Ordnance maps of the lakes'],
  ['www.youth-hostels.example/', 'Youth Hostels'],
  ['boots.example/repairs', 'Boot repairs'],
  ['trains.example/timetable', 'Rail timetable'],
  ['www.mountain-rescue.example/', 'Mountain rescue'],
  ['buses.example/', '!!'],
  ['www.tarn-hows.example/', 'Tarn Hows'],
  ['coast-path.example/north', 'Coast path'],
];

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  return missing('chromium');
}

async function checkSearch(browser, page) {
  const tab = await browser.newPage();
  for (const word of ['walk', 'RAIL', 'path', 'example', 'Hows', 'nothing-like-this']) {
    await tab.goto('file://' + page);
    await tab.fill('input[name=search]', word);
    await tab.click('input[value=Search]');
    await tab.waitForLoadState();
    const found = await tab.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
    const wanted = collected
      .filter(([url, name]) => (url + '\n' + name).toLowerCase().includes(word.toLowerCase()))
      .map(([url, name]) => [`http://${url}`, name]);
    assert.deepEqual(found.slice().sort(), wanted.slice().sort(), `search for ${word}`);
    if (word === 'walk') await tab.screenshot({ path: path.join(artifacts, 'site-search-results.png') });
  }
  await tab.goto('file://' + page);
  await tab.screenshot({ path: path.join(artifacts, 'site-search.png') });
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

const search = sampleFolder();
run(search, F3 + HOME + 'index.htm' + ENTER);
run(search, 'links.htm' + ENTER);
run(search, 'news.htm' + ENTER);
run(search, HOME + F10);

const listTexts = ['!!', 'Boot repairs', 'Club diary', 'Fell weather', 'Mountain rescue',
  'Ordnance maps of the lakes', 'Rail timetable', 'Walking ROUTES', 'Youth Hostels'];
const list = sampleFolder();
run(list, 'index.htm' + ENTER);
run(list, 'links.htm' + ENTER);
run(list, F10);
const compressed = sampleFolder();
fs.copyFileSync(path.join(list, 'tarnapp.htl'), path.join(compressed, 'tarnapp.htl'));
run(compressed, F8 + F10);
assert.ok(!fs.readFileSync(path.join(compressed, 'tarn.htm')).includes('\n'));

const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: chromiumPath(), args });
try {
  await checkSearch(browser, path.join(search, 'tarn.htm'));
  await checkList(browser, path.join(list, 'tarn.htm'), 'link-list', listTexts);
  await checkList(browser, path.join(compressed, 'tarn.htm'), 'link-list-compressed', listTexts);
} finally {
  await browser.close();
  for (const folder of [search, list, compressed]) fs.rmSync(folder, { recursive: true, force: true });
}
console.log('browser check: 3 pages passed');

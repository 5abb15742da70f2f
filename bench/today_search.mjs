// The TODAY search page of 200,000 links in headless Chromium, beside the
// classic link list of the same links, side by side in one run:
// - how long each takes to open: from the navigation's start to the second
//   frame after its load event, so that the list's layout counts, median of
//   ROUNDS openings each, alternating;
// - for each query, each letter as typed: from the input event to the
//   results laid out, beside one plain pass of String.prototype.includes
//   over the 200,000 texts in the same page, median of ROUNDS typings
//   after one that warms the page up (whose times are shown too).
// Prints a table of milliseconds and the ratios that matter: the openings'
// (at most 2) and the largest letter's (at most 3); and the search page's
// script heap once it is open.
//
//   node bench/today_search.mjs [path/to/tarn] [ROUNDS] [LINKS]
//       (default: build/tarn, 5, 200000)
//
// Needs the browser check's modules (scripts/install-deps test).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../tests/browser/package.json'));
const { chromium } = require('playwright-core');

const tarn = path.resolve(process.argv[2] ?? 'build/tarn');
const rounds = Number(process.argv[3] ?? 5);
const count = Number(process.argv[4] ?? 200000);
const queries = ['rebase', 'config file', 'e', 'cafe'];

// Texts of two to five words from a vocabulary, some of them with an
// accent, a tag or a character reference, as documentation sites have.
let seed = 2027;
const random = (n) => {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n);
};
const vocabulary = ('rebase merge branch commit config file remote fetch push pull tag stash log ' +
  'diff reset revert cherry pick worktree submodule hook index object tree blob ref head ' +
  'install build test release guide tutorial reference manual api function class method ' +
  'module package library option setting error warning network server client request ' +
  'response cache memory thread process signal socket stream buffer parser token').split(' ');
const syllables = 'ka ri to na me su lo pa vi de mo ra ze ku li fa ne go ti be'.split(' ');
const made = () => syllables[random(20)] + syllables[random(20)] + syllables[random(20)];
const extras = ['caf&eacute;', 'na&iuml;ve', '<b>r&eacute;sum&eacute;</b>', 'User&#8217;s',
  'Box&lt;T&gt;', 'Ünicode', 'Straße'];
const words = () => {
  const n = 2 + random(4);
  const out = [];
  for (let i = 0; i < n; i++) {
    const pick = random(100);
    out.push(pick < 60 ? vocabulary[random(vocabulary.length)] : pick < 95 ? made() :
      extras[random(extras.length)]);
  }
  out[0] = out[0][0].toUpperCase() + out[0].slice(1);
  return out.join(' ');
};
const lines = [];
for (let i = 0; i < count; i++)
  lines.push(`<A HREF="https://x.example/${i.toString(36)}/${made()}">${words()}</A><BR>\r\n`);

const work = fs.mkdtempSync(path.join(fs.existsSync('/dev/shm') ? '/dev/shm' : os.tmpdir(),
  'tarn-bench-'));
const build = (name, options) => {
  const result = spawnSync(tarn, [...options, '--build', '--replace'], { cwd: work, input: '' });
  if (result.status !== 0) throw new Error(`${result.stdout}${result.stderr}`);
  fs.renameSync(path.join(work, 'tarn.htm'), path.join(work, name));
  return pathToFileURL(path.join(work, name)).href;
};
fs.writeFileSync(path.join(work, 'tarnapp.htl'), lines.join(''));
const listUrl = build('list.htm', ['--style=classic', '--link-list']);
const searchUrl = build('search.htm', ['--style=today', '--site-search']);
const size = (name) => fs.statSync(path.join(work, name)).size;

const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const executablePath =
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const browser = await chromium.launch({ executablePath, args });
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (value) => value.toFixed(1).padStart(8);

async function opened(url) {
  const tab = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await tab.goto(url, { waitUntil: 'load', timeout: 120000 });
  const time = await tab.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))));
  return { tab, time };
}

try {
  const openings = { list: [], search: [] };
  for (let round = 0; round < rounds; round++) {
    for (const [name, url] of [['list', listUrl], ['search', searchUrl]]) {
      const { tab, time } = await opened(url);
      openings[name].push(time);
      await tab.close();
    }
  }
  const { tab } = await opened(searchUrl);
  const heap = await tab.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
  const texts = lines.map((line) => line.slice(line.indexOf('">') + 2, line.lastIndexOf('</A>'))
    .replace(/<[^>]*>/g, ''));
  const typed = await tab.evaluate(({ texts, queries, rounds }) => {
    const field = document.getElementById('q'), list = document.getElementById('results');
    const letter = (value) => {
      field.value = value;
      const start = performance.now();
      field.dispatchEvent(new Event('input'));
      void list.offsetHeight;
      return performance.now() - start;
    };
    const plain = (value) => {
      const start = performance.now();
      let found = 0;
      for (const text of texts) if (text.includes(value)) found++;
      return [performance.now() - start, found];
    };
    const out = [];
    for (const query of queries) {
      const runs = [];
      for (let round = 0; round <= rounds; round++) {
        letter('');
        runs.push([...query].map((_, k) => letter(query.slice(0, k + 1))));
      }
      for (let k = 0; k < query.length; k++) {
        const value = query.slice(0, k + 1);
        const passes = [];
        for (let round = 0; round < rounds; round++) passes.push(plain(value)[0]);
        out.push({ value, cold: runs[0][k], warm: runs.slice(1).map((run) => run[k]),
          plain: passes, status: (letter(value), document.getElementById('status').textContent) });
      }
    }
    return out;
  }, { texts, queries, rounds });
  await tab.close();

  console.log(`${count} links: link list ${size('list.htm')} bytes, search page ` +
    `${size('search.htm')} bytes`);
  const list = median(openings.list), search = median(openings.search);
  console.log(`opening (ms, median of ${rounds}): link list ${ms(list)}, search page ` +
    `${ms(search)}, ratio ${(search / list).toFixed(2)} (at most 2)`);
  console.log(`search page's script heap once open: ${(heap / 1048576).toFixed(0)} MiB`);
  console.log('query            results          first   median    plain    ratio');
  let worst = 0;
  for (const t of typed) {
    const warm = median(t.warm), plain = median(t.plain), ratio = warm / plain;
    worst = Math.max(worst, ratio);
    console.log(`${JSON.stringify(t.value).padEnd(16)} ${t.status.padEnd(14)} ${ms(t.cold)} ` +
      `${ms(warm)} ${ms(plain)} ${ratio.toFixed(2).padStart(8)}`);
  }
  console.log(`largest letter ratio ${worst.toFixed(2)} (at most 3)`);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}

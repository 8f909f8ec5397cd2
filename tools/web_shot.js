// Opens the browser build in Debian's headless Chromium (playwright-core
// from npm, see tools/web_shot.sh), prints the page's console and runs a few
// steps, one a line (from the file in QM_WEB_STEPS, or just a wait and a
// screenshot):
//   wait MS | click X Y (stage units, 900 x 600) | shot FILE | reload | eval JS
//   node tools/web_shot.js URL OUT.png [WAIT_MS] [WIDTHxHEIGHT]
const fs = require('fs');
const { chromium } = require('playwright-core');
(async () => {
  const [url, out, waitMs = '15000', size = '900x600'] = process.argv.slice(2);
  const [width, height] = size.split('x').map(Number);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  const page = await browser.newPage({ viewport: { width, height } });
  const t0 = Date.now();
  const log = (s) => console.log(`[${Date.now() - t0} ms] ${s}`);
  page.on('console', (m) => log(`console.${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log(`page error: ${e.message}`));
  await page.goto(url);
  const steps = process.env.QM_WEB_STEPS
    ? fs.readFileSync(process.env.QM_WEB_STEPS, 'utf8').split('\n')
    : [`wait ${waitMs}`, `shot ${out}`];
  for (const line of steps.map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))) {
    const [cmd, ...rest] = line.split(/\s+/);
    if (cmd === 'wait') await page.waitForTimeout(Number(rest[0]));
    else if (cmd === 'shot') await page.screenshot({ path: rest[0] }), log(`screenshot ${rest[0]}`);
    else if (cmd === 'reload') await page.reload(), log('reloaded');
    else if (cmd === 'eval') log(`eval: ${JSON.stringify(await page.evaluate(rest.join(' ')))}`);
    else if (cmd === 'click') {
      // Stage point to page point through the canvas's box.
      const box = await page.locator('#canvas').boundingBox();
      const x = box.x + (Number(rest[0]) * box.width) / 900, y = box.y + (Number(rest[1]) * box.height) / 600;
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.waitForTimeout(50);
      await page.mouse.up();
      log(`click ${rest[0]} ${rest[1]}`);
    } else throw new Error(`unknown step: ${line}`);
  }
  await browser.close();
})();

// Every student can reach the site: axe finds nothing to mend in its pages
// (the index, a program's page with and without the key bar, the closing
// lines); after one visit it works without a network; a new version of
// the site replaces the old one whole.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const c = require('./comun.cjs');

const AXE = require.resolve('axe-core/axe.min.js');

async function infracciones(p) {
  await p.addScriptTag({path: AXE});
  const r = await p.evaluate(() => axe.run(document));
  return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the site for every student', async (t) => {
  const b = await c.navegador();
  try {
    await t.test('axe finds nothing', async () => {
      const {srv, url} = await c.sirve();
      const casos = [
        ['the index', 'index.html', {}, []],
        ['colas', 'colas.html', {}, []],
        ['arboles on a phone, its form open', 'arboles.html', {tactil: true},
         ['tecla Alt+KeyC', 'tecla KeyC']],
        ['campos\'s closing lines', 'campos.html', {}, ['tecla Alt+KeyX']],
      ];
      try {
        for (const [que, pagina, {tactil}, pasos] of casos) {
          const p = await b.newPage();
          await p.setViewport({width: tactil ? 390 : 1366, height: tactil ? 844 : 768,
                               deviceScaleFactor: tactil ? 3 : 1, hasTouch: !!tactil, isMobile: !!tactil});
          await p.goto(url + pagina);
          if (pagina !== 'index.html') await c.enCalma(p);
          for (const s of pasos) await c.paso(p, s);
          assert.deepStrictEqual(await infracciones(p), [], que);
          await p.close();
        }
      } finally {
        srv.close();  // a failure must not leave the test waiting on its server
      }
    });

    await t.test('offline after one visit, and a new version replaces the old', async () => {
      // A copy of the site, which the test then changes as a new build would.
      const raiz = fs.mkdtempSync(path.join(os.tmpdir(), 'ventanas-sitio-'));
      fs.cpSync(process.env.WEB_SITIO, raiz, {recursive: true});
      const {srv, url} = await c.sirve(raiz);
      const ctx = await b.createBrowserContext();
      try {
        const p = await ctx.newPage();
        await p.setViewport({width: 1600, height: 700});
        await p.goto(url + 'colas.html');
        await c.enCalma(p);
        await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const almacenes = () => p.evaluate(() => caches.keys());
        const [viejo] = await almacenes();

        // No network: every page of the site still works, the programs
        // not yet seen too.
        srv.apagado = true;
        for (const [programa, sale] of [['colas', true], ['arboles', false], ['campos', false]]) {
          await p.goto(url + programa + '.html');
          await c.enCalma(p);
          const e = await c.estado(p);
          assert.ok(e.viva && e.aviso === '', `${programa} offline: ${e.aviso}`);
          if (sale) {
            await c.paso(p, 'tecla Alt+KeyX');
            assert.ok(!(await c.estado(p)).viva, `${programa} offline takes keys`);
          }
        }
        await p.goto(url);
        assert.strictEqual(await p.$eval('h1', (h) => h.textContent), 'arboles, campos, colas');

        // A new version: its service worker and a page script of its own.
        const sw = fs.readFileSync(path.join(raiz, 'sw.js'), 'utf8');
        fs.writeFileSync(path.join(raiz, 'sw.js'), sw.replace(viejo, 'ventanas-nueva'));
        fs.appendFileSync(path.join(raiz, 'pagina.js'), '\nwindow.versionNueva = true;\n');
        srv.apagado = false;
        await p.goto(url + 'colas.html');
        await c.enCalma(p);
        assert.strictEqual(await p.evaluate(() => window.versionNueva), undefined,
                           'the old version serves the page that finds the new one');
        // Once the new version took over, only its files are kept; the
        // page still showing the old one loads again to start its program.
        await p.waitForFunction(async () => (await caches.keys()).join() === 'ventanas-nueva');
        await p.evaluate(() => {
          window.marca = 1;
        });
        await c.paso(p, 'tecla Alt+KeyX');
        await Promise.all([p.waitForNavigation(), p.keyboard.press('Enter')]);
        await c.enCalma(p);
        const r = await p.evaluate(() => ({marca: window.marca, nueva: window.versionNueva}));
        assert.deepStrictEqual(r, {nueva: true}, 'reloaded (no mark left), with the new version');
        await p.close();
      } finally {
        await ctx.close();
        srv.close();
        fs.rmSync(raiz, {recursive: true, force: true});
      }
    });
  } finally {
    await b.close();
  }
});

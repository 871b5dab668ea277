// The life of the program on the page: a word while it loads; Alt+X shows
// the closing lines with a button that starts the program again; a fault
// shows one line, with the same button, never a frozen screen; a page
// that cannot load (a file missing, opened from the disk) says so and
// what to do.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

test('the program ends on the page', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('Alt+X, then the button starts it again', async () => {
      const esperado = c.headless('colas', 'acerca-de');
      const p = await c.abre(b, url, 'colas');
      await c.paso(p, 'tecla Alt+Digit1');
      await c.paso(p, 'tecla KeyN');
      await c.paso(p, 'tecla Alt+KeyX');
      let e = await c.estado(p);
      assert.ok(!e.viva);
      assert.strictEqual(e.despedida, esperado.despedida);
      assert.ok(await p.$eval('#final', (f) => !f.hidden && document.activeElement.id === 'otra'));
      assert.ok(await p.$eval('#marco', (m) => m.offsetParent === null),
                'the screen gave way to the closing lines');
      await p.keyboard.press('Enter');  // the button has the focus
      await c.enCalma(p);
      e = await c.estado(p);
      assert.ok(e.viva);
      assert.strictEqual(c.diferencia(esperado.pasos[0], e.celdas), '', 'a fresh start');
      await c.paso(p, 'tecla F1');
      assert.strictEqual((await c.estado(p)).recibidos, 1, 'keys reach the new program');
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('a fault is one line on the page', async () => {
      const p = await b.newPage();
      // The page's canvas fails on the program's fourth picture.
      await p.evaluateOnNewDocument(() => {
        let n = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function(...a) {
          if (++n === 4) throw new Error('el lienzo falló');
          return put.apply(this, a);
        };
      });
      await p.goto(url + 'colas.html');
      await c.enCalma(p);
      for (let i = 0; i < 6 && (await c.estado(p)).viva; ++i) await c.paso(p, i % 2 ? 'tecla Escape' : 'tecla F1');
      const e = await c.estado(p);
      assert.ok(!e.viva, 'the program stopped');
      assert.match(e.aviso, /^El programa se detuvo por un fallo: .*el lienzo falló/);
      assert.ok(!e.aviso.includes('\n'));
      assert.ok(await p.$eval('#otra', (o) => o.offsetParent !== null), 'the button shows');
      await p.close();
    });

    await t.test('a word while the program loads', async () => {
      const p = await b.newPage();
      await p.setBypassServiceWorker(true);
      await p.setRequestInterception(true);
      const retenidos = [];
      p.on('request', (r) => (r.url().endsWith('.wasm') ? retenidos.push(r) : r.continue()));
      await p.goto(url + 'colas.html');
      await p.waitForFunction((n) => document.readyState === 'complete');
      // The word as the page shows it: in sight (through the canvas, not
      // drawn yet), or under the screen's picture once there is one.
      const carga = () => p.$eval('#carga', (e) => {
        const r = e.getBoundingClientRect();
        const encima = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return {
          texto: e.checkVisibility({visibilityProperty: true}) ? e.textContent : '',
          bajo: encima.id,
          oculta: e.getAttribute('aria-hidden'),
        };
      });
      assert.deepStrictEqual(await carga(), {texto: 'Cargando colas…', bajo: 'pantalla', oculta: null});
      assert.deepStrictEqual((await c.estado(p)).celdas, [], 'the program is not running yet');
      for (const r of retenidos) r.continue();
      p.on('request', (r) => r.continue());
      await c.enCalma(p);
      assert.strictEqual((await carga()).oculta, 'true', 'under the screen\'s picture now');
      await p.close();
    });

    // A file the page needs that does not come: a message on the page,
    // and the button that loads it again.
    for (const [archivo, mensaje] of [
      ['cp437.fnt', /^No se pudo cargar la letra de la pantalla \(cp437\.fnt: 404\)\. .*vuelva a cargar la página\.$/],
      ['colas.wasm', /^No se pudo cargar colas \(.*\)\. Compruebe la conexión y vuelva a cargar la página\.$/],
    ]) {
      await t.test(`${archivo} missing`, async () => {
        const p = await b.newPage();
        await p.setBypassServiceWorker(true);
        await p.setRequestInterception(true);
        p.on('request', (r) => (r.url().endsWith(archivo) ? r.respond({status: 404}) : r.continue()));
        await p.goto(url + 'colas.html');
        await p.waitForFunction(() => !document.getElementById('final').hidden);
        const r = await p.evaluate(() => ({
          aviso: document.getElementById('aviso').offsetParent !== null &&
              document.getElementById('aviso').textContent,
          foco: document.activeElement.id,
          otra: document.getElementById('otra').offsetParent !== null,
        }));
        assert.match(r.aviso, mensaje);
        assert.strictEqual(r.foco, 'recarga', 'the button that loads the page again');
        assert.ok(!r.otra, 'no button to start a program that is not there');
        await p.close();
      });
    }

    await t.test('opened from the disk, it says how to serve the folder', async () => {
      const p = await b.newPage();
      await p.goto('file://' + process.env.WEB_SITIO + '/colas.html');
      const r = await p.evaluate(() => ({
        aviso: document.getElementById('aviso').offsetParent !== null &&
            document.getElementById('aviso').textContent,
        orden: document.getElementById('orden').textContent,
        botones: [...document.querySelectorAll('#final button')].filter((x) => x.offsetParent !== null).length,
      }));
      assert.match(r.aviso, /abierta desde el disco.*http:\/\/localhost:8000\/colas\.html/);
      assert.strictEqual(r.orden, `python3 -m http.server -d '${process.env.WEB_SITIO}/' 8000`);
      assert.strictEqual(r.botones, 0);
      assert.deepStrictEqual(p.errores || [], []);
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
